#pragma once
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantList>

// The knobs of the remap page: which the model has and where its panels sit (from the device
// profile), the option lists of kb_common.json, and the text each action shows. Actions
// ("RollerType"): 1 rotate left, 2 rotate right, 3 scroll forward, 4 scroll backward, 5 press.
class KBRemapKnobsState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rollerList READ rollerList NOTIFY rollerListChanged)
    Q_PROPERTY(QVariantList clickedList READ clickedList NOTIFY clickedListChanged)
    Q_PROPERTY(QString leftRollerText READ leftRollerText NOTIFY textsChanged)
    Q_PROPERTY(QString rightRollerText READ rightRollerText NOTIFY textsChanged)
    Q_PROPERTY(QString forwordRollerText READ forwordRollerText NOTIFY textsChanged)
    Q_PROPERTY(QString backRollerText READ backRollerText NOTIFY textsChanged)
    Q_PROPERTY(QString clickRollerText READ clickRollerText NOTIFY textsChanged)
    Q_PROPERTY(double lRx READ lRx CONSTANT)
    Q_PROPERTY(double lRy READ lRy CONSTANT)
    Q_PROPERTY(double fBx READ fBx CONSTANT)
    Q_PROPERTY(double fBy READ fBy CONSTANT)
    Q_PROPERTY(bool isSupportClickKnob READ isSupportClickKnob CONSTANT)

public:
    // deviceName: the profile the knobs and the panels' places are read from.
    explicit KBRemapKnobsState(const QString &deviceName, QObject *parent = nullptr);

    QVariantList rollerList() const { return m_lists.rollerTexts; }
    QVariantList clickedList() const { return m_lists.clickedTexts; }
    QString leftRollerText() const { return text(1); }
    QString rightRollerText() const { return text(2); }
    QString forwordRollerText() const { return text(3); }
    QString backRollerText() const { return text(4); }
    QString clickRollerText() const { return text(5); }
    double lRx() const { return m_profile.lrRotate[0]; }
    double lRy() const { return m_profile.lrRotate[1]; }
    double fBx() const { return m_profile.fbRotate[0]; }
    double fBy() const { return m_profile.fbRotate[1]; }
    bool isSupportClickKnob() const { return m_profile.click; }
    // The model has a knob of any kind.
    bool anyKnob() const;

    // The text of an action 1..5; "" for another.
    QString text(int rollerType) const;
    void setRollerText(int rollerType, const QString &text);
    // Loads the option list "roller" (rotate and scroll) or "clicked" (press); answers its texts.
    QVariantList loadRollerKeys(const QString &which);
    // {type, code} of option row index of an action's list; empty outside it.
    QVariantList rollerKeyAt(int index, int rollerType) const;

signals:
    void rollerListChanged();
    void clickedListChanged();
    void textsChanged();

private:
    struct Profile {
        bool left = false;
        bool right = false;
        bool forword = false;
        bool back = false;
        bool click = false;
        double lrRotate[2] = {0, 0};
        double fbRotate[2] = {0, 0};
    };
    struct Lists {
        QVariantList rollerTexts;
        QVariantList clickedTexts;
        QList<QPair<QString, QString>> rollerCodes;
        QList<QPair<QString, QString>> clickedCodes;
    };
    Profile m_profile;
    Lists m_lists;
    QString m_texts[5];
};
