#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// The RS and SOCD editors of the remap page: the two pair switches of each function, their options,
// and the keyboard's travel limits that turn a slider level into a height. Switching a pair, or
// changing an option of a function whose pair is on, writes through the hooks the manager hands in.
class KBRemapPairsState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool rsBtn1On READ rsBtn1On WRITE setRsBtn1On NOTIFY rsBtn1OnChanged)
    Q_PROPERTY(bool rsBtn2On READ rsBtn2On WRITE setRsBtn2On NOTIFY rsBtn2OnChanged)
    Q_PROPERTY(bool socdBtn1On READ socdBtn1On WRITE setSocdBtn1On NOTIFY socdBtn1OnChanged)
    Q_PROPERTY(bool socdBtn2On READ socdBtn2On WRITE setSocdBtn2On NOTIFY socdBtn2OnChanged)
    Q_PROPERTY(bool rsQuickTriggerBtnOn READ rsQuickTriggerBtnOn WRITE setRsQuickTriggerBtnOn NOTIFY
                   rsQuickTriggerBtnOnChanged)
    Q_PROPERTY(bool socdQuickTriggerBtnOn READ socdQuickTriggerBtnOn WRITE setSocdQuickTriggerBtnOn NOTIFY
                   socdQuickTriggerBtnOnChanged)
    Q_PROPERTY(int rsActuationHeight READ rsActuationHeight WRITE setRsActuationHeight NOTIFY
                   rsActuationHeightChanged)
    Q_PROPERTY(int socdActuationHeight READ socdActuationHeight WRITE setSocdActuationHeight NOTIFY
                   socdActuationHeightChanged)
    Q_PROPERTY(int socdMode READ socdMode WRITE setSocdMode NOTIFY socdModeChanged)
    Q_PROPERTY(bool simultaneousTriggerBtnOn READ simultaneousTriggerBtnOn WRITE setSimultaneousTriggerBtnOn
                   NOTIFY simultaneousTriggerBtnOnChanged)
    Q_PROPERTY(
        int priorityTrigger1 READ priorityTrigger1 WRITE setPriorityTrigger1 NOTIFY priorityTrigger1Changed)
    Q_PROPERTY(
        int priorityTrigger2 READ priorityTrigger2 WRITE setPriorityTrigger2 NOTIFY priorityTrigger2Changed)
    Q_PROPERTY(int rsLevel READ rsLevel WRITE setRsLevel NOTIFY rsLevelChanged)
    Q_PROPERTY(int socdLevel READ socdLevel WRITE setSocdLevel NOTIFY socdLevelChanged)
    Q_PROPERTY(int minActuationHeight READ minActuationHeight NOTIFY limitsChanged)
    Q_PROPERTY(int maxActuationHeight READ maxActuationHeight NOTIFY limitsChanged)
    Q_PROPERTY(int physicalTravel READ physicalTravel NOTIFY limitsChanged)

public:
    // writePair(rs, firstPair) writes a pair with the current options; restoreKey(name) writes a
    // key back to its own code. Both answer whether the keyboard took it.
    struct Hooks {
        std::function<bool(bool rs, bool firstPair)> writePair;
        std::function<bool(const QString &name)> restoreKey;
    };
    explicit KBRemapPairsState(Hooks hooks, QObject *parent = nullptr);

    bool rsBtn1On() const { return m_f.rsOn[0]; }
    void setRsBtn1On(bool value);
    bool rsBtn2On() const { return m_f.rsOn[1]; }
    void setRsBtn2On(bool value);
    bool socdBtn1On() const { return m_f.socdOn[0]; }
    void setSocdBtn1On(bool value);
    bool socdBtn2On() const { return m_f.socdOn[1]; }
    void setSocdBtn2On(bool value);
    bool rsQuickTriggerBtnOn() const { return m_f.rsQuickTrigger; }
    void setRsQuickTriggerBtnOn(bool value);
    bool socdQuickTriggerBtnOn() const { return m_f.socdQuickTrigger; }
    void setSocdQuickTriggerBtnOn(bool value);
    int rsActuationHeight() const { return m_f.rsHeight; }
    void setRsActuationHeight(int value);
    int socdActuationHeight() const { return m_f.socdHeight; }
    void setSocdActuationHeight(int value);
    int socdMode() const { return m_f.socdMode; }
    void setSocdMode(int value);
    bool simultaneousTriggerBtnOn() const { return m_f.simultaneous; }
    void setSimultaneousTriggerBtnOn(bool value);
    int priorityTrigger1() const { return m_f.priority[0]; }
    void setPriorityTrigger1(int value);
    int priorityTrigger2() const { return m_f.priority[1]; }
    void setPriorityTrigger2(int value);
    int rsLevel() const { return m_f.rsLevel; }
    void setRsLevel(int value);
    int socdLevel() const { return m_f.socdLevel; }
    void setSocdLevel(int value);
    int minActuationHeight() const { return int(m_f.minHeight); }
    int maxActuationHeight() const { return int(m_f.maxHeight); }
    int physicalTravel() const { return int(m_f.travel); }
    // The limits the keyboard answered; a travel of 0 or less keeps the ones there are.
    void setLimits(int travel, int maxHeight, int minHeight);

    // A travel in 0.01 mm as a level 0..255 of the physical travel, halves away from zero.
    int heightToLevel(double height) const;
    // The slider's height for a level of the current physical travel.
    Q_INVOKABLE int levelToHeight(int level) const;
    // "level(≈x.xxmm)", the text RS and SOCD keys show.
    QString levelText(int height) const;

    // The SOCD editor back to its defaults, as a page load starts it.
    void resetSocd();
    // All four switches off: the read that follows turns on those the keyboard carries.
    void switchAllOff();
    // The editors follow a pair key read back from the keyboard (type 13 RS, 14 SOCD).
    void followRead(int type, const QString &alias, const QVariantMap &info);

signals:
    void rsBtn1OnChanged();
    void rsBtn2OnChanged();
    void socdBtn1OnChanged();
    void socdBtn2OnChanged();
    void rsQuickTriggerBtnOnChanged();
    void socdQuickTriggerBtnOnChanged();
    void rsActuationHeightChanged();
    void socdActuationHeightChanged();
    void socdModeChanged();
    void simultaneousTriggerBtnOnChanged();
    void priorityTrigger1Changed();
    void priorityTrigger2Changed();
    void rsLevelChanged();
    void socdLevelChanged();
    void limitsChanged();

private:
    bool switchPair(bool on, bool rs, bool firstPair);
    // Options of a function re-write the pairs that carry it.
    void rewrite(bool rs);

    struct Fields {
        bool rsOn[2] = {false, false};
        bool socdOn[2] = {false, false};
        bool rsQuickTrigger = false;
        bool socdQuickTrigger = false;
        int rsHeight = 49;
        int socdHeight = 49;
        int socdMode = 1;
        bool simultaneous = false;
        int priority[2] = {0, 0};
        int rsLevel = 36;
        int socdLevel = 36;
        double minHeight = 1.0;
        double maxHeight = 330.0;
        double travel = 350.0;
    };
    Hooks m_hooks;
    Fields m_f;
};
