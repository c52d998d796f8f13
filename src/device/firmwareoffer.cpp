/*
 * Stands between a settings page and the FirmwareEngine it creates. Calls from the page clear the
 * old refusal text and start a check or a download in the engine; the engine's signals come back
 * as signals of this object, as a prompt or as a tip. As the engine's host it also keeps the
 * version strings. Setters announce a version only when it changes, which is what keeps the page's
 * bindings in step.
 */
#include "device/firmwareoffer.h"

#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "platform/tolvodevice/basedevice.h"

#include <QMessageBox>

namespace
{
constexpr int kPromptMs = 3000;
} // namespace

FirmwareOffer::FirmwareOffer(const FirmwareRules &rules, ConfigEngine *settings, BaseDevice *device,
                             DeviceHandler *scanner, LanguageManager *language, PromptManager *prompt,
                             const Platform &platform, QObject *parent)
    : DevicePage(settings, parent), m_prompt(prompt), m_platform(platform),
      m_engine(new FirmwareEngine(rules, this, device, scanner, language, this)),
      m_updateLogs(new FirmwareUpdateLogs(m_engine, this))
{
    using E = FirmwareEngine;
    connect(m_engine, &E::progressNum, this, &FirmwareOffer::progressNum);
    connect(m_engine, &E::updateError, this, &FirmwareOffer::updateError);
    // The message goes two ways: it stays in m_refusal for the page to read later, and it shows at
    // once as a short prompt.
    connect(m_engine, &E::downloadRefused, this, [this](const QString &message) {
        setRefusal(message);
        // this-> is needed because the constructor parameter prompt hides the method of that name.
        this->prompt(QStringLiteral("error"), message);
    });
    // The page shows the installed versions without being opened again.
    connect(m_engine, &E::updateFinished, this, [this](bool receiver) {
        // The signal goes out before the virtual hook, so listeners have heard of the installation
        // when the subclass starts reading the device again.
        emit firmwareInstalled(receiver);
        firmwareUpdated();
    });
    connect(m_engine, &E::tip, this, &FirmwareOffer::onTip);
}

FirmwareOffer::~FirmwareOffer() = default;

void FirmwareOffer::onTip(FirmwareEngine::Tip tip)
{
    switch (tip) {
    case FirmwareEngine::Tip::Last:
        emit lastFwVersionTip();
        break;
    case FirmwareEngine::Tip::Low:
        emit lowFwVersionTip();
        break;
    case FirmwareEngine::Tip::LowDevice:
        emit lowFwVersionDeviceTip();
        break;
    case FirmwareEngine::Tip::None:
        emit noFwVersionTip();
        break;
    case FirmwareEngine::Tip::NeedWired:
        emit needWiredTip();
        break;
    }
}

void FirmwareOffer::getRemoteFWVersion()
{
    // Cleared before the engine is called, so a refusal raised during that call is not wiped
    // afterwards.
    setRefusal(QString());
    m_engine->check(false);
}

void FirmwareOffer::getRemoteDongleVersion()
{
    setRefusal(QString());
    m_engine->check(true);
}

void FirmwareOffer::downloadFWUpgradeFile()
{
    setRefusal(QString());
    m_engine->downloadArchives(false);
}

void FirmwareOffer::downloadDongleUpgradeFile()
{
    setRefusal(QString());
    m_engine->downloadArchives(true);
}

void FirmwareOffer::setRefusal(const QString &text)
{
    if (setIfChanged(m_refusal, text))
        emit refusalChanged();
}

void FirmwareOffer::noUpdatingPop()
{
    information(tr("prompt"), tr("Y45 and Y32 firmware updates are currently not supported on MAC"));
}

void FirmwareOffer::prompt(const QString &state, const QString &text) const
{
    // The QPointer turns null when the prompt manager is destroyed; the prompt is then skipped.
    if (m_prompt)
        m_prompt->showPrompt(state, text, kPromptMs);
}

void FirmwareOffer::information(const QString &title, const QString &text, std::function<void()> then)
{
    // With a hook installed, then runs before this method returns; with a real box it runs later.
    // Callers must work with both orders.
    if (m_platform.information) {
        m_platform.information(title, text);
        if (then)
            then();
        return;
    }
    // Modal without a loop of its own: the flow goes on when the box closes, unless this page has
    // gone by then.
    auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    // The box has no parent, so it has to delete itself when it closes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // finished comes however the box is closed, so then also runs after a dismissal. Passing this
    // as context drops the callback together with the page.
    if (then)
        connect(box, &QMessageBox::finished, this, [then] { then(); });
    box->show();
}

// Hands out a reference into m_versions. Writing through it emits no change signal; the setters do
// that.
QString &FirmwareOffer::versionSlot(Slot slot)
{
    switch (slot) {
    case Slot::Firmware:
        return m_versions.firmware;
    case Slot::Transparent:
        return m_versions.transparent;
    case Slot::Dongle:
        return m_versions.dongle;
    case Slot::DongleTrans:
        return m_versions.dongleTrans;
    // Screen leaves the switch for the return at the end, which gives the function a result on
    // every path.
    case Slot::Screen:
        break;
    }
    return m_versions.screen;
}

void FirmwareOffer::setLastVersion(bool receiver, const QString &version)
{
    receiver ? setLastDongleVersion(version) : setLastFWVersion(version);
}

QString FirmwareOffer::openBracket() const
{
    // The bracket is translatable, so a language can replace the full-width form with its own.
    return tr("（");
}

QString FirmwareOffer::closeBracket() const
{
    return tr("）");
}

// Generates one setter per version. The signal is a separate argument because its name need not
// follow the setter: setCurTransFWVersion emits curTransparentVersionChanged.
#define OFFER_SETTER(Type, name, member, signal)                                                             \
    void FirmwareOffer::name(Type value)                                                                     \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

OFFER_SETTER(const QString &, setCurFWVersion, m_versions.firmware, curFWVersionChanged)
OFFER_SETTER(const QString &, setCurTransFWVersion, m_versions.transparent, curTransparentVersionChanged)
OFFER_SETTER(const QString &, setCurDongleVersion, m_versions.dongle, curDongleVersionChanged)
OFFER_SETTER(const QString &, setCurDongleTransVersion, m_versions.dongleTrans, curDongleTransVersionChanged)
OFFER_SETTER(const QString &, setCurScreenVersion, m_versions.screen, curScreenVersionChanged)
OFFER_SETTER(const QString &, setLastFWVersion, m_versions.lastFirmware, lastFWVersionChanged)
OFFER_SETTER(const QString &, setLastDongleVersion, m_versions.lastDongle, lastDongleVersionChanged)

#undef OFFER_SETTER
