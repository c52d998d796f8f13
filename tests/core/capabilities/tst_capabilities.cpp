/*
 * Checks which capability flags a DeviceCapabilities set holds for a chip number, for a model name
 * and for the two joined. The two data functions spell out the expected answers by hand, and
 * byChip() and byModel() ask the class for the same flags and compare. The other tests cover the
 * join, the list of flag names and the spelling of flags in the JSON table and the device
 * profiles. A change to the JSON data needs the same change in the rows here, because neither is
 * derived from the other.
 */
#include "core/devicecapabilities.h"
#include "core/deviceprofile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <initializer_list>

using Cap = DeviceCapabilities;

// Qt Test pairs a slot with the one of the same name plus the _data suffix and runs it once per
// row, so both names of a pair must change together.
class TestCapabilities : public QObject
{
    Q_OBJECT
private slots:
    void byChip_data();
    void byChip();
    void byModel_data();
    void byModel();
    void chipAndModelJoin();
    void namesListTheFlagsHeld();
    void everyNamedFlagIsKnown();
};

// Each flag over chips 0..19: set exactly for the chips listed, so a chip added to or missing from
// the table fails its row.
void TestCapabilities::byChip_data()
{
    // The flag travels as an int and is cast back to Cap::Capability in the test, so the enum
    // needs no meta type of its own. Values must be streamed into a row in the order of these
    // columns.
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("chip");
    QTest::addColumn<bool>("has");

    // Adds twenty rows for one flag, with true for the listed chips and false for the rest. The
    // list {0, 9} gives two true rows and eighteen false ones; an empty list gives twenty false
    // rows. A listed chip of 20 or above would get no row, so the loop bound must grow with the
    // chip numbers.
    const auto rows = [](Cap::Capability flag, std::initializer_list<int> chips) {
        for (int chip = 0; chip < 20; ++chip) {
            const bool has = std::find(chips.begin(), chips.end(), chip) != chips.end();
            QTest::addRow("%s, chip %d", qPrintable(Cap::name(flag)), chip) << int(flag) << chip << has;
        }
    };
    rows(Cap::DongleCycleKey, {1, 3, 6, 11});
    rows(Cap::ReducedKeyFunctions, {13});
    rows(Cap::WritesFullCombination, {0, 7, 9, 10});
    rows(Cap::AnswersResetLate, {10});
    // Some flags come from chips and from model names alike: this one, TwoKeyCombination,
    // EngineRate13K and NoPerformancePage. The rows here carry no name, so they state the chip's
    // share alone; byModel_data() states the name's share.
    rows(Cap::NoSleepSetting, {9});
    // Chip 11 is the one difference between this flag and ReceiverByChipIdAtStart.
    rows(Cap::ReceiverByChipId, {3, 6, 11, 17});
    rows(Cap::ReceiverByChipIdAtStart, {3, 6, 17});
    rows(Cap::TransparentFirmware, {6, 11});
    rows(Cap::UpdatesReceiverFirst, {6});
    rows(Cap::ReturnRateInParameters, {6});
    // Chip 6 is absent here because it has ProtocolSwitchFromV074 instead; the two lists share no
    // chip. EditionProtocolSwitch does include chip 6 but leaves out 17.
    rows(Cap::ProtocolSwitch, {3, 11, 17});
    rows(Cap::ProtocolSwitchFromV074, {6});
    rows(Cap::EditionProtocolSwitch, {3, 6, 11});
    rows(Cap::NoRfStrength, {4});
    rows(Cap::NoSleepPanel, {13});
    rows(Cap::SleepSwitch, {3, 6, 11});
    rows(Cap::NoLowBatteryWarning, {0, 7, 9, 10, 13});
    rows(Cap::NoWirelessReset, {7, 9});
    rows(Cap::NoFirmwareButtons, {13});
    rows(Cap::NoRate1000, {13});
    rows(Cap::Rate2000, {10});
    rows(Cap::JxParameters, {7, 10});
    rows(Cap::ZkNewParameters, {3, 4, 6, 11, 17});
    rows(Cap::NetbarSParameters, {6, 11});
    rows(Cap::ZkOldParameters, {0, 9});
    rows(Cap::TelinkParameters, {13});
    rows(Cap::ZkOldRatePanel, {0});
    rows(Cap::NordicRatePanel, {9});
    rows(Cap::TwoKeyCombination, {0, 9});
    rows(Cap::Performance54, {6, 11});
    rows(Cap::Performance54Only, {6});
    rows(Cap::EngineRate13K, {4});
    rows(Cap::ShiftedConfigSlots, {11});
    rows(Cap::BolutekReceiver, {12});
    rows(Cap::CmediaReceiver, {16});
    rows(Cap::MultiDevicePairing, {7, 10});
    rows(Cap::StationReceiver, {3, 6, 17});
    // Chip 10 has this flag but not ReportsMode; the two lists are otherwise equal.
    rows(Cap::SingleReturnRate, {3, 4, 6, 9, 10, 11, 17});
    rows(Cap::ReportsMode, {3, 4, 6, 9, 11, 17});
    rows(Cap::ReportsProtocol, {3, 6, 11, 17});
    rows(Cap::PollingRateOnlyOverview, {13});
    rows(Cap::NoLiftOffHeight, {7, 10});
    rows(Cap::TwoPartVersion, {6});
    rows(Cap::NoForcedUpgrade, {6, 11});
    // This is the one flag expected of chip 2, and byModel() relies on that when it joins every
    // name with chip 2. Granting that chip a flag tested in byModel_data() would turn the rows
    // that expect false into failures.
    rows(Cap::ReadsStationVersion, {2});
    rows(Cap::ReadsReceiverVersion, {6, 9, 11});
    rows(Cap::FirmwareReadLast, {12});
    rows(Cap::MagneticSwitches, {0, 8});
    rows(Cap::NoPerformancePage, {0, 7, 10, 13});
    rows(Cap::NoMacroTab, {13});
    // Model flags no chip grants.
    for (Cap::Capability flag :
         {Cap::NoDiyFunction, Cap::NoDiyPaletteKey, Cap::Xutl3Receiver, Cap::ProtocolSwitchAnyVersion,
          Cap::XearSurround, Cap::ChannelVolumes, Cap::HeadsetLight, Cap::Sensor3955, Cap::KeyScanRate,
          Cap::EditionKeyScanRate, Cap::EditionEngineRate13K, Cap::ThreeLiftOffHeights, Cap::WirelessReset,
          Cap::NoResetWithoutPermission})
        rows(flag, {});
    // These flags are expected from model names alone, and byModel_data() holds the names that
    // grant them. Each gets twenty false rows here, so a chip entry for one of them in the table
    // fails at that chip.
    const Cap::Capability pageFlags[] = {Cap::DiyDefaultDpiCycleDown,
                                         Cap::CloudWiredOnly,
                                         Cap::KnobButtons,
                                         Cap::StatusLightingZones,
                                         Cap::UnderShaftBacklightSwitch,
                                         Cap::ExtraLightsOverview,
                                         Cap::NoNameplateOverview,
                                         Cap::BrightnessFromOne,
                                         Cap::SpeedInsteadOfBrightness,
                                         Cap::NoLightSwitch,
                                         Cap::SyncsHeadphones,
                                         Cap::SyncsStation,
                                         Cap::NoiseSwitchOnly,
                                         Cap::VirtualBass,
                                         Cap::PairsAnyConnection,
                                         Cap::PerConnectionReturnRate,
                                         Cap::LowestLiftOff07,
                                         Cap::FullRemapTabs,
                                         Cap::BasicRemapTabs,
                                         Cap::UnderShaftLights,
                                         Cap::SideLights,
                                         Cap::RgbIndicatorLights,
                                         Cap::ParametersWiredOnly,
                                         Cap::MacrosWiredOnly,
                                         Cap::CrossDevicePage,
                                         Cap::AiShortcutKeys,
                                         Cap::AudioPages,
                                         Cap::NoScreenLightsPage,
                                         Cap::SettingsPageOnly,
                                         Cap::OffersStation,
                                         Cap::PairsWithFnFour,
                                         Cap::MirroredPairingPicture,
                                         Cap::SingleDeviceSlot,
                                         Cap::TwoDeviceSlots,
                                         Cap::PairsWithBluetoothButton,
                                         Cap::ShortParameterOverview,
                                         Cap::KeyboardOverview,
                                         Cap::BasicOverviewOnly,
                                         Cap::GameReceiver,
                                         Cap::AiReceiver};
    for (Cap::Capability flag : pageFlags)
        rows(flag, {});
}

// Asks for the flag by two routes: of() without a model name, and ofChip(), which takes no name.
// Both must give the row's answer, so the joining route may add nothing to the chip's flags when
// there is no name.
void TestCapabilities::byChip()
{
    QFETCH(int, flag);
    QFETCH(int, chip);
    QFETCH(bool, has);
    QCOMPARE(Cap::of(QString(), chip).has(Cap::Capability(flag)), has);
    QCOMPARE(Cap::ofChip(chip).has(Cap::Capability(flag)), has);
}

// Model flags by the name the device reports: name parts and exceptions from the table, exact names
// from the model's profile.
void TestCapabilities::byModel_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<bool>("has");

    // The quotes in the row title keep apart names that differ by a space, such as "Y45 Air" and
    // "Y45Air".
    const auto row = [](Cap::Capability flag, const char *name, bool has) {
        QTest::addRow("%s, \"%s\"", qPrintable(Cap::name(flag)), name)
            << int(flag) << QString::fromLatin1(name) << has;
    };
    for (const char *name : {"JX230", "JX230 NL", "JX230AI", "XUW300", "XUW368MAXTest"})
        row(Cap::NoSleepSetting, name, true);
    // Matching is case-sensitive: jx230 must miss where JX230 matches.
    for (const char *name : {"ZK7PRO", "XUTL2PRO", "jx230", ""})
        row(Cap::NoSleepSetting, name, false);

    // JX230 NL is the exception. It shares NoSleepSetting with JX230 and JX230AI but lacks this
    // flag, so a rule that took every name starting with JX230 would fail its row.
    row(Cap::NoDiyFunction, "JX230", true);
    row(Cap::NoDiyFunction, "JX230AI", true);
    row(Cap::NoDiyFunction, "JX230 NL", false);
    row(Cap::NoDiyFunction, "XUW368MAX", false);

    // The name has to match in full: the longer XUW368MAXTest and the shorter XUW368 both miss.
    row(Cap::NoDiyPaletteKey, "XUW368MAX", true);
    row(Cap::NoDiyPaletteKey, "XUW368MAXTest", false);
    row(Cap::NoDiyPaletteKey, "XUW368", false);
    row(Cap::NoDiyPaletteKey, "JX230", false);

    row(Cap::Xutl3Receiver, "XUW318", true);
    row(Cap::Xutl3Receiver, "XUW368MAXTest", true);
    row(Cap::Xutl3Receiver, "XUTL2PRO", false);
    row(Cap::Xutl3Receiver, "JX230", false);

    // Neither part is enough alone: ZK6 MAX V2 has the V2 and ZK6PRO MAX ZQDW has the PRO, yet
    // both miss.
    row(Cap::ProtocolSwitchAnyVersion, "ZK6 PRO V2", true);
    row(Cap::ProtocolSwitchAnyVersion, "ZK6PRO MAX ZQDW", false);
    row(Cap::ProtocolSwitchAnyVersion, "ZK6 MAX V2", false);

    // Sensor, scan rate and engine rate by name parts; lower case and near misses do not match.
    for (const char *name : {"ZK6 PRO V2", "ZK6 MAX V2", "ZK7 MAX MASTER V2"})
        row(Cap::Sensor3955, name, true);
    // ZK6 PRO lacks the V2, ZK6 V2 lacks the PRO or MAX, and ZK6 pro v2 has the right parts in the
    // wrong case.
    for (const char *name : {"ZK6 PRO", "ZK6PRO MAX ZQDW", "ZK6 V2", "ZK6 pro v2"})
        row(Cap::Sensor3955, name, false);
    for (const char *name : {"ZK6Air", "ZK6PRO MAX ZQDW", "ZK6 PRO V2"})
        row(Cap::KeyScanRate, name, true);
    for (const char *name : {"ZK6 V2", "ZK6PRO", "ACE54", "ZK6 air"})
        row(Cap::KeyScanRate, name, false);
    // ZK6 V2 separates this flag from KeyScanRate: it has the engine rate but not the scan rate.
    for (const char *name : {"ZK6Air", "ZK6PRO MAX ZQDW", "ZK6 V2"})
        row(Cap::EngineRate13K, name, true);
    for (const char *name : {"ZK6PRO", "ZK6 V1", "ACE54"})
        row(Cap::EngineRate13K, name, false);
    // The edition flags are separate from the plain ones. ACE54 has EditionKeyScanRate but not
    // KeyScanRate, and ZK6Air is the other way round, so code that reads one flag can't stand in
    // for the other.
    row(Cap::EditionKeyScanRate, "ACE54", true);
    row(Cap::EditionKeyScanRate, "ZK6Air", false);
    row(Cap::EditionEngineRate13K, "ACE54 MAX", true);
    row(Cap::EditionEngineRate13K, "ZK6Air", false);
    row(Cap::EditionEngineRate13K, "ZK6 V2", false);

    // The _B names count here, while _C and a suffix without the underscore do not.
    // LowestLiftOff07 below is narrower and refuses ZK6PRO MAX ZQDW_B.
    for (const char *name : {"ZK6Air MAX ZQDW", "ZK6PRO MAX ZQDW", "ZK6PRO MAX ZQDW_B", "ZK6Air MAX ZQDW_B"})
        row(Cap::ThreeLiftOffHeights, name, true);
    for (const char *name : {"ZK6Air MAX", "ZK6PRO MAX ZQDW_C", "ZK6PRO MAX ZQDWX"})
        row(Cap::ThreeLiftOffHeights, name, false);
    row(Cap::WirelessReset, "JX230AI", true);
    row(Cap::WirelessReset, "JX230AI2", false);
    row(Cap::WirelessReset, "JX230", false);
    row(Cap::NoResetWithoutPermission, "XUW368", true);
    row(Cap::NoResetWithoutPermission, "ZK6", false);

    // ZW1 and ZW5 mirror each other: ZW1 has the light and the channel volumes, ZW5 has the
    // surround flag.
    row(Cap::HeadsetLight, "ZW1", true);
    row(Cap::HeadsetLight, "ZW5", false);
    row(Cap::XearSurround, "ZW5", true);
    row(Cap::XearSurround, "ZW1", false);
    row(Cap::ChannelVolumes, "ZW1", true);
    row(Cap::ChannelVolumes, "ZW5", false);
    row(Cap::ChannelVolumes, "Y45", false);

    // The pages' model rules: the names they held and neighbours they did not.
    const auto rows = [&row](std::initializer_list<Cap::Capability> flags,
                             std::initializer_list<const char *> with,
                             std::initializer_list<const char *> without) {
        // Crosses each flag with each name, so flags may share a call only if their names agree on
        // both sides. The first call below has two flags, three matching names and three others,
        // which makes twelve rows.
        for (Cap::Capability flag : flags) {
            for (const char *name : with)
                row(flag, name, true);
            for (const char *name : without)
                row(flag, name, false);
        }
    };
    rows({Cap::DiyDefaultDpiCycleDown, Cap::TwoKeyCombination}, {"JX230", "JX230 NL", "JX230AI"},
         {"jx230", "XUW368MAX", "ZK6"});
    rows({Cap::CloudWiredOnly}, {"JX230AI"}, {"JX230AI2", "JX230", "JX230 NL"});
    rows({Cap::KnobButtons}, {"T32"}, {"T32 PRO", "U32", "t32"});
    rows({Cap::KnobRotatePanel}, {"Z40"}, {"T32", "Z40 PRO", "z40"});
    rows({Cap::KnobScrollPanel}, {"Z40", "T32"}, {"T32 PRO", "Z4", "Y45"});
    rows({Cap::StatusLightingZones}, {"Y45 Air", "Y45 Air Pro"}, {"Y45", "Y45Air", "Y45 air"});
    rows({Cap::UnderShaftBacklightSwitch, Cap::ExtraLightsOverview}, {"N200diy", "N200diy-98"},
         {"N200", "N200DIY", "Y45"});
    // H2 PLUS sits between the two matching names and still misses, so the rule can't be any H
    // with PLUS.
    rows({Cap::NoNameplateOverview, Cap::BrightnessFromOne}, {"H1 PLUS", "H3 PLUS"},
         {"H2 PLUS", "NQF4 PLUS", "H1 PLUS2", "H1"});
    rows({Cap::SpeedInsteadOfBrightness, Cap::NoLightSwitch}, {"ZW1"}, {"ZW1X", "ZW5", "XUTL5"});
    rows({Cap::SyncsHeadphones}, {"XUTL5"}, {"XUN210", "XUTL4", "XUTL5 PRO"});
    rows({Cap::SyncsStation}, {"XUN210"}, {"XUTL5", "XUN2100"});
    rows({Cap::ChargingStatusTab}, {"XUTL5", "XUN210", "XUTL1", "XUTL2", "XUTL2PRO", "XUTL4", "XUTL4PRO"},
         {"XUTL3", "XUTL5 PRO", "ZW1", "H1 PLUS"});
    // XUN210 has the charging tab but not this note. NameplateSync narrows the list again,
    // dropping XUTL5 and XUTL1.
    rows({Cap::BatteryPriorityNote}, {"XUTL5", "XUTL1", "XUTL2", "XUTL2PRO", "XUTL4", "XUTL4PRO"},
         {"XUN210", "XUTL3", "XUTL1 PRO"});
    rows({Cap::NameplateSync}, {"XUTL2", "XUTL2PRO", "XUTL4", "XUTL4PRO"},
         {"XUTL5", "XUTL1", "XUN210", "XUTL4 PRO"});
    rows({Cap::ReversedLightSpeed}, {"ZW1"}, {"ZW1X", "ZW5", "H1 PLUS"});
    rows({Cap::LightSpeedFromOne}, {"H1 PLUS", "H3 PLUS"}, {"H2 PLUS", "ZW1", "H1"});
    rows({Cap::NoFactoryReset}, {"NQF3", "NQF3 Base"}, {"NQF4 PLUS", "NQF", "XUTL3 Base"});
    // The bare XUTL matches and XUT does not, so the shared beginning has to be complete. XUTL3
    // Base belongs here and not under NoFactoryReset, although NQF3 Base does belong there.
    rows({Cap::ResetNeedsBand}, {"XUTL3 Base", "XUTL5", "XUTL"}, {"NQF3", "XUT", "xutl5"});
    rows({Cap::NoiseSwitchOnly, Cap::VirtualBass}, {"ZW5"}, {"ZW1", "ZW50", "zw5"});
    // J640 matches with and without Silent, but J530 needs its Smart.
    rows({Cap::PairsAnyConnection}, {"J530 Smart", "J50 Smart", "Q60-L", "Q60-M", "J640 Silent", "J640"},
         {"J530", "Q60", "J640 Silent2", "j640"});
    rows({Cap::PerConnectionReturnRate}, {"ZK7PRO", "ZK7PRO MINI", "ZK7AIR LITE", "N500PRO", "JX230 NL"},
         {"ZK7", "ZK7PRO MAX", "N500", "JX230"});
    rows({Cap::LowestLiftOff07}, {"ZK6Air MAX ZQDW", "ZK6PRO MAX ZQDW"}, {"ZK6PRO MAX ZQDW_B", "ZK6Air MAX"});
    // Full and basic remap tabs must not meet on one model: Y45 is listed here and refused by
    // BasicRemapTabs, and Y45 Air is the reverse.
    rows({Cap::FullRemapTabs},
         {"Y45", "Y32", "U32", "W32", "Z40", "XUB700-98RT", "XUB700-83RT", "XUB700-75RT"},
         {"Y45 Air", "T32", "XUB700", "y45"});
    rows({Cap::BasicRemapTabs}, {"N200diy", "N200diy-75", "Y45 Air"}, {"Y45", "Y45 Air Pro", "N200"});
    rows({Cap::UnderShaftLights},
         {"Y45", "Y32", "U32", "W32", "XUB700-98RT", "XUB700-83RT", "T32", "N200diy-87", "Y45 Air", "Z40",
          "XUB700-75RT"},
         {"K99", "T32 PRO", "Y45 Air Pro"});
    rows({Cap::SideLights}, {"N200diy-98", "Y45 Air", "Z40", "XUB700-75RT"}, {"Y45", "T32", "XUB700-83RT"});
    rows({Cap::RgbIndicatorLights}, {"N200diy-98", "N200diy"}, {"Y45 Air", "Z40", "N200"});
    // Chips 0, 7, 10 and 13 grant this flag too. The names that expect false stay false in
    // byModel() because chip 2 is not among them.
    rows({Cap::NoPerformancePage},
         {"ZK7PRO", "ZK7PRO MINI", "ZK7AIR LITE", "N500PRO", "XUW368", "XUW388", "XUW318", "XUW338", "XUW320",
          "XUW328"},
         {"ZK7", "XUW368MAX", "XUW300", "JX230AI"});
    // JX230AI has one device slot and JX230 NL has two. Plain JX230 gets neither flag, so a reader
    // of these flags needs a case for a model with none.
    rows({Cap::ParametersWiredOnly, Cap::MacrosWiredOnly, Cap::SingleDeviceSlot}, {"JX230AI"},
         {"JX230", "JX230 NL", "JX230AI2"});
    rows({Cap::TwoDeviceSlots}, {"JX230 NL"}, {"JX230", "JX230AI", "JX230 NL2"});
    rows({Cap::PairsWithBluetoothButton}, {"JX230AI", "JX230 NL"}, {"JX230", "JX230AI2"});
    rows({Cap::CrossDevicePage}, {"JX230", "JX230 NL"}, {"JX230AI", "jx230", "ZK6"});
    // AiReceiver below is narrower: J530 Smart has the shortcut keys but not that receiver.
    rows({Cap::AiShortcutKeys}, {"JX230AI", "ZK AI", "J530 Smart", "J50 Smart"},
         {"Jx230ai", "JX230", "J530 Smart Pro"});
    rows({Cap::AudioPages}, {"ZW1", "ZW5"}, {"ZW5 Pro", "ZW9", "zw1"});
    rows({Cap::NoScreenLightsPage}, {"ZW5"}, {"ZW1", "ZW5 Pro"});
    // NQF3 Base shares NoFactoryReset with NQF3 but not this flag, nor BasicOverviewOnly.
    rows({Cap::SettingsPageOnly}, {"NQF3"}, {"NQF3 Base", "NQF4 PLUS"});
    rows({Cap::OffersStation}, {"XUTL4PRO", "XUTL1", "XUTL2PRO", "XUTL2", "XUTL4", "NQF3", "NQF4 PLUS"},
         {"XUTL3", "XUTL5", "NQF4", "Y45", ""});
    // The bare N200diy misses here although KeyboardOverview accepts it, so this flag depends on
    // the suffix.
    rows({Cap::PairsWithFnFour}, {"N200diy-75", "N200diy-87", "N200diy-98", "N200diy-98 WJZ", "Y45 Air"},
         {"N200diy", "Y45", "N200diy-98 wjz"});
    rows({Cap::MirroredPairingPicture}, {"Y45 Air"}, {"Y45", "Y45 Air Pro"});
    rows({Cap::ShortParameterOverview}, {"JX230", "JX230AI", "JX230 NL"}, {"jx230", "ZK6", "XUW368"});
    rows({Cap::KeyboardOverview}, {"N200diy", "N200diy-98", "Y45 Air", "Y45 Air Pro"},
         {"N200", "Y45", "Y45Air", "n200diy"});
    rows({Cap::BasicOverviewOnly}, {"NQF3"}, {"NQF3 Base", "NQF4 PLUS", "nqf3"});
    rows({Cap::AiReceiver}, {"JX230AI", "ZK AI"}, {"Jx230ai", "JX230", "J530 Smart"});
    // These four names also have PerConnectionReturnRate, which takes in JX230 NL as well.
    rows({Cap::GameReceiver}, {"ZK7PRO", "ZK7PRO MINI", "ZK7AIR LITE", "N500PRO"},
         {"ZK7", "N500", "JX230 NL"});
}

// Checks the name's flags alone and then joined with chip 2, so a join that lost or invented a
// flag fails even where ofModel() is right.
void TestCapabilities::byModel()
{
    QFETCH(int, flag);
    QFETCH(QString, deviceName);
    QFETCH(bool, has);
    QCOMPARE(Cap::ofModel(deviceName).has(Cap::Capability(flag)), has);
    // A chip that grants none of the model flags leaves them as the name has them.
    QCOMPARE(Cap::of(deviceName, 2).has(Cap::Capability(flag)), has);
}

void TestCapabilities::chipAndModelJoin()
{
    // NoDiyFunction comes from the name and ReducedKeyFunctions from chip 13. DongleCycleKey comes
    // from neither, which shows that the join does not simply answer yes.
    const Cap jx = Cap::of(QStringLiteral("JX230"), 13);
    QVERIFY(jx.has(Cap::NoDiyFunction));
    QVERIFY(jx.has(Cap::ReducedKeyFunctions));
    QVERIFY(!jx.has(Cap::DongleCycleKey));

    const Cap headset = Cap::of(QStringLiteral("ZW1"), 12);
    QVERIFY(headset.has(Cap::BolutekReceiver));
    QVERIFY(headset.has(Cap::ChannelVolumes));
    QVERIFY(headset.has(Cap::HeadsetLight));

    // A default-constructed set holds no flags.
    QVERIFY(!Cap().has(Cap::WritesFullCombination));

    // The chip's flags alone hold whatever the name: the name's never join them.
    QVERIFY(!Cap::ofChip(13).has(Cap::NoDiyFunction));
    // Without this positive check the line above would also pass on a set that was empty by
    // mistake.
    QVERIFY(Cap::ofChip(13).has(Cap::ReducedKeyFunctions));
}

// The pages read the flags by these names: in flag order, each once, only those the device has.
void TestCapabilities::namesListTheFlagsHeld()
{
    // An empty set lists nothing. For the joined case below, byModel_data() expects six flags of
    // JX230 and byChip_data() ten of chip 9; two are shared, so fourteen names remain. Flags from
    // the two sources interleave, since the order is that of the enum and not of the source.
    QCOMPARE(Cap().names(), QStringList());
    // "noSleepSetting" and "twoKeyCombination" come from both the name and the chip.
    QCOMPARE(Cap::of(QStringLiteral("JX230"), 9).names(),
             (QStringList{"noDiyFunction", "diyDefaultDpiCycleDown", "writesFullCombination",
                          "noSleepSetting", "noLowBatteryWarning", "noWirelessReset", "zkOldParameters",
                          "nordicRatePanel", "twoKeyCombination", "singleReturnRate", "reportsMode",
                          "shortParameterOverview", "readsReceiverVersion", "crossDevicePage"}));
}

// A misspelt flag in the table or a profile would silently read as unset.
void TestCapabilities::everyNamedFlagIsKnown()
{
    // Every value from 0 up to CapabilityCount must survive the trip to its name and back. Two
    // flags with the same name fail as well, because one string can lead back to only one of them.
    for (int i = 0; i < Cap::CapabilityCount; ++i)
        QCOMPARE(int(Cap::fromName(Cap::name(Cap::Capability(i)))), i);
    // CapabilityCount doubles as the answer for an unknown name, which the last loop of this test
    // relies on.
    QCOMPARE(Cap::fromName(QStringLiteral("noSuchFlag")), Cap::CapabilityCount);

    // Collects the flag names from the chip table, the name rules and the profiles first, and
    // checks them in a single loop at the end.
    QStringList named;
    QJsonObject table;
    QVERIFY(DeviceProfile::readJsonObject(QStringLiteral(":/DeviceProfile/capabilities.json"), &table));
    const QJsonObject chips = table.value(QLatin1String("chips")).toObject();
    // A missing or renamed key reads as an empty object, and the loop over it would then pass
    // without checking a name. The checks on the rules and the profile list guard against the same
    // thing.
    QVERIFY(!chips.isEmpty());
    for (const QJsonValue &flags : chips)
        for (const QJsonValue &flag : flags.toArray())
            named << flag.toString();
    const QJsonArray rules = table.value(QLatin1String("names")).toArray();
    QVERIFY(!rules.isEmpty());
    for (const QJsonValue &rule : rules)
        for (const QJsonValue &flag : rule.toObject().value(QLatin1String("flags")).toArray())
            named << flag.toString();
    // entryList() returns bare file names, so the folder is put in front again when each file is
    // read.
    const QStringList profiles = QDir(DeviceProfile::profileFolder()).entryList({QStringLiteral("*.json")});
    QVERIFY(!profiles.isEmpty());
    for (const QString &file : profiles) {
        QJsonObject profile;
        QVERIFY2(
            DeviceProfile::readJsonObject(DeviceProfile::profileFolder() + QLatin1Char('/') + file, &profile),
            qPrintable(file));
        // A profile without this key gives an empty array and adds nothing, so the key is
        // optional.
        for (const QJsonValue &flag : profile.value(QLatin1String("Capabilities")).toArray())
            named << flag.toString();
    }
    // qAsConst keeps the loop from detaching the list. The first unknown name ends the test and is
    // printed as the message.
    for (const QString &name : qAsConst(named))
        QVERIFY2(Cap::fromName(name) != Cap::CapabilityCount, qPrintable(name));
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCapabilities)
#include "tst_capabilities.moc"
