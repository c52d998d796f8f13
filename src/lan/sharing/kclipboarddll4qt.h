#pragma once

#include "lan/sharing/kclipboardfiles.h"

#include <QClipboard>
#include <QImage>
#include <QObject>
#include <QString>

class QMimeData;

// The work behind KClipboardDll4Qt, on Qt's clipboard of this desktop. Lives on the GUI thread.
class KClipboardDll4QtPrivate : public QObject
{
    Q_OBJECT

public:
    enum Kind { Unknown = 0, Text = 1, Image = 2, Pixmap = 3, Files = 4 };

    KClipboardDll4QtPrivate();
    ~KClipboardDll4QtPrivate() override;

    virtual bool startWatch();
    virtual bool stopWatch();
    virtual bool isWatching() const { return watching; }
    virtual void setText(const QString &text);
    virtual void setImage(const QImage &image);
    virtual bool setFiles(const KClipboardFiles &files);
    virtual void checkClipboard();

    int clipboardKind() const;
    KClipboardFiles readClipboardFiles() const;
    static QString percentDecode(const QString &text);
    // The local paths of a clipboard that offers copied files ("file:" URLs only); empty otherwise.
    static QStringList copiedFilePaths(const QMimeData *mimeData);

signals:
    void sigClipboardTextChanged(QString text);
    void sigClipboardImageChanged(QImage image);
    void sigClipboardFilesChanged(KClipboardFiles fileList);
    void sigSetText(QString text);
    void sigSetImage(QImage image);
    bool sigSetFiles(KClipboardFiles fileList);

protected slots:
    virtual void onClipboardChanged(QClipboard::Mode mode);
    virtual void onSetText(const QString &text);
    virtual void onSetImage(const QImage &image);
    virtual bool onSetFiles(const KClipboardFiles &files);

protected:
    bool watching = false;
    QString text;
    QImage image;
    KClipboardFiles files;

private:
    QMetaObject::Connection watchConnection_;
};

// Reports changes of this computer's clipboard (text, an image or copied files) and writes received
// text and images to it. Create and use on the GUI thread; the setters may be called from any thread.
class KClipboardDll4Qt : public QObject
{
    Q_OBJECT

public:
    KClipboardDll4Qt();
    ~KClipboardDll4Qt() override;

    virtual bool startWatch();
    virtual bool stopWatch();
    virtual bool isWatching() const;
    virtual void setText(const QString &text);
    virtual void setImage(const QImage &image);
    virtual bool setFiles(const KClipboardFiles &files);
    virtual void checkClipboard();

signals:
    void sigClipboardTextChanged(QString text);
    void sigClipboardImageChanged(QImage image);
    void sigClipboardFilesChanged(KClipboardFiles fileList);

protected:
    explicit KClipboardDll4Qt(KClipboardDll4QtPrivate *d);
    KClipboardDll4QtPrivate *d_ptr;
};
