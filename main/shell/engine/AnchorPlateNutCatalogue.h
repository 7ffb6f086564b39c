#pragma once
// The anchor catalogues as the reaction-body library's plate-and-nut lookup
// reads them: the method master, the tendons and the plate and nut names,
// read once into memory and closed again, so that the lookup never holds a
// catalogue file while its window is open.

#include "reaction/engine/PlateNutLookup.h"

#include <filesystem>

namespace tarvek::shell {

class AnchorPlateNutCatalogue : public reaction::PlateNutCatalogueSource {
public:
    // `catalogFolder` holds dbTMST, dbTENDON and dbNAME (DividoDova/AncDB00).
    explicit AnchorPlateNutCatalogue(std::filesystem::path catalogFolder) : folder_(std::move(catalogFolder)) {}

    std::optional<reaction::PlateNutCatalogue> Read(std::string& error) override;

private:
    std::filesystem::path folder_;
};

} // namespace tarvek::shell
