#include "main/shell/engine/MainCommands.h"

// The help menu: the manuals and the web pages.

#include <string>

namespace tarvek::shell {

void MainCommands::mnuHelpXpdf_Click(std::int16_t Index)
{
    if (Index != 1 && Index != 2)
        return;
    const std::filesystem::path manual = folders_.Manuals / (Index == 1 ? "ManualSousa.pdf" : "ManualGaisan.pdf");
    if (p_.Windows.OpenDocument(manual))
        return;
    Message m;
    m.icon = MessageIcon::Information;
    std::error_code error;
    if (!std::filesystem::is_regular_file(manual, error)) {
        m.text = "取り扱い説明書のファイルが見つかりません。" + std::string("\r") + manual.string();
    } else {
        // The desktop opens a PDF with the viewer it has chosen for PDF
        // files (xdg-open); without one there is nothing to download from
        // a web page, only a package to install.
        m.text = "PDFファイルを表示するプログラムが見つかりません。" + std::string("\r") +
                 "PDFビューア（evince、okular など）と xdg-utils をインストールしてから、もう一度開いてください。";
    }
    p_.Sink.show(m);
}

void MainCommands::openWebPage(const std::string& address)
{
    if (address.empty()) {
        Message m;
        m.text = "このページのアドレスはまだ設定されていません。";
        m.icon = MessageIcon::Information;
        p_.Sink.show(m);
        return;
    }
    p_.Windows.OpenWebPage(address);
}

void MainCommands::mnuHelpX_Click(std::int16_t Index)
{
    switch (Index) {
    case 1:
        p_.Windows.ShowOverview();
        break;
    case 3:
        openWebPage(addresses_.SupportPage);
        break;
    case 4:
        openWebPage(addresses_.ServicePage);
        break;
    case 6:
        if (const std::optional<ExternalCommand> update = WendrillCommand(folders_.ProgramDir, 1)) {
            p_.Windows.StartDetached(*update);
        } else {
            Message m;
            m.text = "アップデートプログラムはインストールされていません。";
            m.icon = MessageIcon::Information;
            p_.Sink.show(m);
        }
        break;
    case 8:
        p_.Windows.ShowVersion();
        break;
    default:
        break;
    }
}

} // namespace tarvek::shell
