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
      m_engine(new FirmwareEngine(rules, this, device, scanner, language, this))
{
    using E = FirmwareEngine;
    connect(m_engine, &E::progressNum, this, &FirmwareOffer::progressNum);
    connect(m_engine, &E::updateError, this, &FirmwareOffer::updateError);
    connect(m_engine, &E::downloadRefused, this,
            [this](const QString &message) { this->prompt(QStringLiteral("error"), message); });
    // The page shows the installed versions without being opened again.
    connect(m_engine, &E::updateFinished, this, [this](bool receiver) {
        emit firmwareInstalled(receiver);
        firmwareUpdated();
    });
    connect(m_engine, &E::tip, this, &FirmwareOffer::onTip);
    connect(m_engine, &E::logCleared, this, [this](E::Log log) {
        log == E::Log::Device ? emit firmwareUpdateLogCleared() : emit dongleUpdateLogCleared();
    });
    connect(m_engine, &E::logPopupOpened, this, [this](E::Log log) {
        log == E::Log::Device ? emit firmwareUpdateLogPopupOpened() : emit dongleUpdateLogPopupOpened();
    });
    connect(m_engine, &E::logAppended, this, [this](E::Log log, const QString &text) {
        log == E::Log::Device ? emit firmwareUpdateLogAppended(text) : emit dongleUpdateLogAppended(text);
    });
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
    m_engine->check(false);
}

void FirmwareOffer::getRemoteDongleVersion()
{
    m_engine->check(true);
}

void FirmwareOffer::downloadFWUpgradeFile()
{
    m_engine->downloadArchives(false);
}

void FirmwareOffer::downloadDongleUpgradeFile()
{
    m_engine->downloadArchives(true);
}

void FirmwareOffer::openFirmwareUpdateLogPopup()
{
    m_engine->openLog(FirmwareEngine::Log::Device);
}

void FirmwareOffer::openDongleUpdateLogPopup()
{
    m_engine->openLog(FirmwareEngine::Log::Receiver);
}

void FirmwareOffer::noUpdatingPop()
{
    information(tr("prompt"), tr("Y45 and Y32 firmware updates are currently not supported on MAC"));
}

void FirmwareOffer::prompt(const QString &state, const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(state, text, kPromptMs);
}

void FirmwareOffer::information(const QString &title, const QString &text) const
{
    if (m_platform.information)
        m_platform.information(title, text);
    else
        QMessageBox::information(nullptr, title, text);
}

QString &FirmwareOffer::versionSlot(Slot slot)
{
    switch (slot) {
    case Slot::Firmware:
        return m_curFWVersion;
    case Slot::Transparent:
        return m_curTransFWVersion;
    case Slot::Dongle:
        return m_curDongleVersion;
    case Slot::DongleTrans:
        return m_curDongleTransVersion;
    case Slot::Screen:
        break;
    }
    return m_curScreenVersion;
}

void FirmwareOffer::setLastVersion(bool receiver, const QString &version)
{
    receiver ? setLastDongleVersion(version) : setLastFWVersion(version);
}

QString FirmwareOffer::openBracket() const
{
    return tr("（");
}

QString FirmwareOffer::closeBracket() const
{
    return tr("）");
}

#define OFFER_SETTER(Type, name, member, signal)                                                             \
    void FirmwareOffer::name(Type value)                                                                     \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

OFFER_SETTER(const QString &, setCurFWVersion, m_curFWVersion, curFWVersionChanged)
OFFER_SETTER(const QString &, setCurTransFWVersion, m_curTransFWVersion, curTransparentVersionChanged)
OFFER_SETTER(const QString &, setCurDongleVersion, m_curDongleVersion, curDongleVersionChanged)
OFFER_SETTER(const QString &, setCurDongleTransVersion, m_curDongleTransVersion, curDongleTransVersionChanged)
OFFER_SETTER(const QString &, setCurScreenVersion, m_curScreenVersion, curScreenVersionChanged)
OFFER_SETTER(const QString &, setLastFWVersion, m_lastFWVersion, lastFWVersionChanged)
OFFER_SETTER(const QString &, setLastDongleVersion, m_lastDongleVersion, lastDongleVersionChanged)

#undef OFFER_SETTER
