#include "platform/cloud/ConfiguredStore.h"

#include "platform/cloud/EmbeddedCloudStore.h"

namespace platform::cloud {

std::shared_ptr<ICloudStore> OpenConfiguredStore(const settings::Settings& settings,
                                                 const std::filesystem::path& data_folder) {
  const settings::VersionSeed& seed = settings.VersionRecordSeed();
  EmbeddedCloudStore::Options options;
  options.file = settings.CloudDatabasePath(data_folder);
  options.seeds.push_back(VersionRecordSeed(seed.newest, seed.lowest, seed.forced, seed.ranking_size));
  return std::make_shared<EmbeddedCloudStore>(std::move(options));
}

}  // namespace platform::cloud
