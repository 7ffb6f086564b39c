#include "estimate/engine/settings/ReportControlSink.h"

namespace tarvek::estimate {

void ReportControlSink::Start(const std::string& formFolder, const std::string& firstForm, const std::string& imageFile)
{
    reports::ReportImageStore::Process().Remove(imageFile);
    control_.FormPath(formFolder);
    control_.FormName(firstForm);
    control_.OutDevice(5);
    control_.ImageFileName(imageFile);
    control_.ImagePath(formFolder);
    control_.ImageWidth(0);
    control_.ImageHeight(0);
    control_.TopMargin(1000);
    control_.CharOverFlow(1);
    control_.PrintMode(2);
    control_.Start();
}

} // namespace tarvek::estimate
