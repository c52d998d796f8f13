#pragma once
#include <QObject>
#include <QString>

// What the remap page draws of the character in hand (its text or picture, and where the pointer
// is) and of a macro being dragged. The manager picks a character up and puts it down; the page
// moves the pointer.
class KBRemapHeldState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool displayed READ displayed WRITE setDisplayed NOTIFY displayedChanged)
    Q_PROPERTY(QString displayText READ displayText WRITE setDisplayText NOTIFY displayTextChanged)
    Q_PROPERTY(QString displayImage READ displayImage WRITE setDisplayImage NOTIFY displayImageChanged)
    Q_PROPERTY(int x READ x WRITE setX NOTIFY pointerChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY pointerChanged)
    Q_PROPERTY(bool dragActive READ dragActive WRITE setDragActive NOTIFY dragActiveChanged)
    Q_PROPERTY(int x1 READ x1 NOTIFY dragChanged)
    Q_PROPERTY(int y1 READ y1 NOTIFY dragChanged)
    Q_PROPERTY(int x2 READ x2 NOTIFY dragChanged)
    Q_PROPERTY(int y2 READ y2 NOTIFY dragChanged)

public:
    explicit KBRemapHeldState(QObject *parent = nullptr) : QObject(parent) {}

    bool displayed() const { return m_f.displayed; }
    void setDisplayed(bool value);
    QString displayText() const { return m_f.text; }
    void setDisplayText(const QString &value);
    QString displayImage() const { return m_f.image; }
    void setDisplayImage(const QString &value);
    int x() const { return m_f.x; }
    void setX(int value);
    int y() const { return m_f.y; }
    void setY(int value);
    bool dragActive() const { return m_f.dragActive; }
    void setDragActive(bool value);
    int x1() const { return m_f.dragSource[0]; }
    int y1() const { return m_f.dragSource[1]; }
    int x2() const { return m_f.dragCopy[0]; }
    int y2() const { return m_f.dragCopy[1]; }
    // Where a dragged macro was picked up, and where its copy is.
    void setDragSource(int x, int y);
    void setDragCopy(int x, int y);

signals:
    void displayedChanged();
    void displayTextChanged();
    void displayImageChanged();
    void pointerChanged();
    void dragActiveChanged();
    void dragChanged();

private:
    struct Fields {
        bool displayed = false;
        QString text;
        QString image;
        int x = 0;
        int y = 0;
        bool dragActive = false;
        int dragSource[2] = {0, 0};
        int dragCopy[2] = {0, 0};
    };
    Fields m_f;
};
