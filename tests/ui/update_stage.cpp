#include "update_stage.h"

#include "app/service/service_address.h"
#include "test_support.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace velto::test {

UpdateStage::UpdateStage()
{
    configure(checker);
    server.setHandler([this](const auto &) {
        LocalHttpServer::Response response;
        response.body = answer;
        return response;
    });
}

void UpdateStage::configure(app::UpdateChecker &target)
{
    target.setEndpoint(QString::fromLatin1(server.baseUrl()) +
                       QLatin1String(app::kUpdateCheckPath));
    target.setAppVersion(QStringLiteral("1.2.3+45"));
    target.setUrlOpener([this](const QString &url) { opened.append(url); });
}

void UpdateStage::drive(app::UpdateChecker &other)
{
    configure(other);
    m_driven = &other;
}

void UpdateStage::announce(const QString &version, bool mandatory)
{
    answer = QJsonDocument(QJsonObject{{"update_available", true},
                                       {"mandatory", mandatory},
                                       {"latest_version", version},
                                       {"download_url", "https://example.com/download"}})
                 .toJson(QJsonDocument::Compact);
    runTask(m_driven->checkForUpdates());
}

bool UpdateStage::acknowledge()
{
    prompts.release();
    return QTest::qWaitFor([this] {
        return m_driven->bannerState() == app::UpdateChecker::BannerState::mandatoryAcknowledged;
    });
}

} // namespace velto::test
