#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test.
# Safe to run again: only missing packages are installed. Works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache clang-format python3
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libsqlite3-dev libpugixml-dev libzip-dev libxlsxwriter-dev
  libgeos-dev qt6-svg-dev
  # the catalogue import reads an older installation's Jet databases (libmdb)
  mdbtools-dev
  # header-only: the CAD core's R-tree of entity boxes (Boost.Geometry)
  libboost-dev
  # DWG drawings of release 2000 read through GDAL's vector driver "CAD"
  libgdal-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipaexfont fonts-noto-cjk
  # page-form reports: fixed-pitch Japanese faces (widths are counted in CP932 bytes)
  fonts-ipafont-mincho fonts-ipafont-gothic
  # tests only: the report tests read the PDFs they print (pdftotext, pdffonts, pdfinfo)
  poppler-utils
  # tests only: the Word reports and the workbooks are opened as a client
  # without Office opens them, converted to PDF by LibreOffice (soffice
  # --headless --convert-to pdf)
  libreoffice-writer-nogui libreoffice-calc-nogui
  # tests only: the fuzz targets' regression check (scripts/fuzz-regress.sh) builds
  # with clang and libFuzzer, whose runtime comes with compiler-rt
  clang-14 libclang-rt-14-dev
  # tests only: what the DXF writer writes is audited by an independent
  # reader (ezdxf)
  python3-ezdxf
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is already installed."
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: run this script as root or install sudo." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "install-deps: done."
