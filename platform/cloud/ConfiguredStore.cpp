#include "platform/cloud/ConfiguredStore.h"

#include "platform/cloud/EmbeddedCloudStore.h"
#include "platform/cloud/HostedCloudStore.h"
#include "platform/settings/ServiceAddress.h"

namespace platform::cloud {

std::shared_ptr<ICloudStore> OpenConfiguredStore(const settings::Settings& settings,
                                                 const std::filesystem::path& data_folder) {
    if (settings.CloudStoreKind() == settings::CloudKind::Hosted) {
        settings.CheckTogether();
        std::string problem;
        const auto address = settings::ParseServiceAddress(settings.CloudAddress(), &problem);
        if (!address) throw settings::SettingsError("setting cloud.address: " + problem);
        return std::make_shared<HostedCloudStore>(
            HostedCloudStore::Options{*address, settings.CloudAppId(), settings.CloudTimeoutSeconds()});
    }
    const settings::VersionSeed& seed = settings.VersionRecordSeed();
    EmbeddedCloudStore::Options options;
    options.file = settings.CloudDatabasePath(data_folder);
    options.seeds.push_back(VersionRecordSeed(seed.newest, seed.lowest, seed.forced, seed.ranking_size));
    return std::make_shared<EmbeddedCloudStore>(std::move(options));
}

}  // namespace platform::cloud
