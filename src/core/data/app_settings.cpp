/*
 * Reads the build's settings from a JSON file and hands them out by reference. Get asks Resources
 * for the object by file name and supplies Read to build it.
 */
#include "core/data/app_settings.h"

#include "engine/resources/data_node.h"
#include "engine/resources/resources.h"

namespace Brokkel::Core::Data {
namespace {

std::shared_ptr<AppSettings> Read(const std::string& name) {
  const DataNode file = DataNode::Load(Resources::PathOf(name));
  // Keys are matched by their text, so renaming one in the file means changing it here too.
  return std::make_shared<AppSettings>(AppSettings{.packageId = file["packageId"].Text(),
                                                   .storeAddress = file["storeAddress"].Text(),
                                                   .feedbackEndpoint = file["feedbackEndpoint"].Text(),
                                                   .supportAddress = file["supportAddress"].Text(),
                                                   .fileSharingHost = file["fileSharingHost"].Text(),
                                                   .spreadsheetHost = file["spreadsheetHost"].Text(),
                                                   .torchPluginClass = file["torchPluginClass"].Text()});
}

}  // namespace

const AppSettings& AppSettings::Get() {
  // The returned pointer is dropped here, so the reference relies on Resources still owning the
  // object.
  return *Resources::Load<AppSettings>("settings.json", Read);
}

}  // namespace Brokkel::Core::Data
