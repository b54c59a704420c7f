#pragma once
// The cloud store the settings ask for, ready to install:
// - cloud.kind "embedded": the embedded store on cloud.database (inside the data folder when
//   relative), with the version record seeded from cloud.version.* when the file holds none;
// - cloud.kind "hosted": the shared store at cloud.address with cloud.app_id and
//   cloud.timeout_seconds (its version record is kept by the store's maintainers).
// Throws settings::SettingsError when the hosted store has no usable address.
#include <filesystem>
#include <memory>

#include "platform/cloud/CloudStore.h"
#include "platform/settings/Settings.h"

namespace platform::cloud {

std::shared_ptr<ICloudStore> OpenConfiguredStore(const settings::Settings& settings,
                                                 const std::filesystem::path& data_folder);

}  // namespace platform::cloud
