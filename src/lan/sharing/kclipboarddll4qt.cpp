/*
 * Reads text, images and copied files from the system clipboard and writes text and images to it.
 * A change reaches onClipboardChanged, which picks one kind, stores the content and emits that
 * kind's signal, and KClipboardDll4Qt passes it on to its own listeners. Writes go the other way:
 * a setter only emits an internal signal, whose queued slot touches the clipboard later. Changes
 * are heard between startWatch and stopWatch, while checkClipboard reads at once without either.
 */
#include "lan/sharing/kclipboarddll4qt.h"

#include "lan/network/lanlog.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QTextCodec>
#include <QUrl>

namespace
{

const char *kindName(int kind)
{
    switch (kind) {
    case KClipboardDll4QtPrivate::Text:
        return "Text";
    case KClipboardDll4QtPrivate::Image:
        return "Image";
    case KClipboardDll4QtPrivate::Pixmap:
        return "Pixmap";
    case KClipboardDll4QtPrivate::Files:
        return "Files";
    default:
        return "Unkown";
    }
}

const QString uriListType = QStringLiteral("text/uri-list");
const QString gnomeFilesType = QStringLiteral("x-special/gnome-copied-files");

} // namespace

KClipboardDll4QtPrivate::KClipboardDll4QtPrivate()
{
    // Comes before the queued connections, which need their argument types known to Qt's meta-type
    // system to store copies of them.
    registerClipboardFileTypes();
    // Queued, so the slot runs from the event loop of the thread this object lives in, whichever
    // thread called the setter. QClipboard belongs to the GUI thread, so this object has to live
    // there.
    connect(this, &KClipboardDll4QtPrivate::sigSetText, this, &KClipboardDll4QtPrivate::onSetText,
            Qt::QueuedConnection);
    connect(this, &KClipboardDll4QtPrivate::sigSetImage, this, &KClipboardDll4QtPrivate::onSetImage,
            Qt::QueuedConnection);
    connect(this, &KClipboardDll4QtPrivate::sigSetFiles, this, &KClipboardDll4QtPrivate::onSetFiles,
            Qt::QueuedConnection);
}

KClipboardDll4QtPrivate::~KClipboardDll4QtPrivate()
{
    // Cuts only what listens to this object's signals; the clipboard's connection comes in from
    // outside and is cut by its own handle.
    disconnect();
    if (watching) {
        QObject::disconnect(watchConnection_);
    }
}

bool KClipboardDll4QtPrivate::startWatch()
{
    // A second connection would report each change twice and lose the handle of the first. False
    // means that nothing was changed.
    if (watching) {
        return false;
    }
    watchConnection_ = connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
                               &KClipboardDll4QtPrivate::onClipboardChanged);
    watching = true;
    return true;
}

bool KClipboardDll4QtPrivate::stopWatch()
{
    if (!watching) {
        return false;
    }
    QObject::disconnect(watchConnection_);
    watching = false;
    return true;
}

// Returns before the clipboard has changed; the text is there once the event loop has run
// onSetText.
void KClipboardDll4QtPrivate::setText(const QString &value)
{
    emit sigSetText(value);
}

void KClipboardDll4QtPrivate::setImage(const QImage &value)
{
    emit sigSetImage(value);
}

bool KClipboardDll4QtPrivate::setFiles(const KClipboardFiles &value)
{
    emit sigSetFiles(value);
    return false;
}

// Runs the change handler directly in the caller's thread, so the current content is announced
// even if it is not new and no watch is on.
void KClipboardDll4QtPrivate::checkClipboard()
{
    onClipboardChanged(QClipboard::Clipboard);
}

// Gives the local paths of the copied files, or an empty list if even one URL is not a local file:
// a copy is taken whole or not at all.
QStringList KClipboardDll4QtPrivate::copiedFilePaths(const QMimeData *mimeData)
{
    if (!mimeData) {
        return {};
    }
    QList<QUrl> urls;
    // The standard list wins when both formats are offered.
    if (mimeData->hasFormat(uriListType)) {
        urls = mimeData->urls();
    } else if (mimeData->hasFormat(gnomeFilesType)) {
        // "copy" or "cut" on the first line, then one URL per line.
        const QList<QByteArray> lines = mimeData->data(gnomeFilesType).split('\n');
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            if (!line.isEmpty()) {
                urls.append(QUrl::fromEncoded(line));
            }
        }
    }
    QStringList paths;
    for (const QUrl &url : qAsConst(urls)) {
        if (!url.isLocalFile()) {
            return {};
        }
        QString path = url.toLocalFile();
        path.remove(QLatin1Char('\r'));
        if (path.isEmpty()) {
            return {};
        }
        paths.append(path);
    }
    return paths;
}

// Picks one kind when the clipboard offers several, and the order decides. Files come first
// because file managers often offer the paths of copied files as text too; text comes before
// images, so content with both counts as Text.
int KClipboardDll4QtPrivate::clipboardKind() const
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!copiedFilePaths(clipboard->mimeData(QClipboard::Clipboard)).isEmpty()) {
        return Files;
    }
    if (!clipboard->text(QClipboard::Clipboard).isEmpty()) {
        return Text;
    }
    if (!clipboard->image(QClipboard::Clipboard).isNull()) {
        return Image;
    }
    if (!clipboard->pixmap(QClipboard::Clipboard).isNull()) {
        return Pixmap;
    }
    return Unknown;
}

KClipboardFiles KClipboardDll4QtPrivate::readClipboardFiles() const
{
    return buildClipboardFiles(
        copiedFilePaths(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)));
}

// Collects bytes first and decodes them as UTF-8 at the end, since one character may span several
// escapes: "%E4%BD%A0" becomes three bytes and then the single character 你.
QString KClipboardDll4QtPrivate::percentDecode(const QString &value)
{
    QByteArray bytes;
    int i = 0;
    while (i < value.size()) {
        // An escape needs two characters after the sign; in "50%" or "%4" the percent sign is kept
        // as plain text.
        if (value.at(i) == QLatin1Char('%') && i + 2 < value.size()) {
            bool ok = false;
            const short number = value.mid(i + 1, 2).toShort(&ok, 16);
            bytes.append(char(ok ? number & 0xff : 0));
            i += 3;
            continue;
        }
        // Both halves of a surrogate pair are converted together, because one half alone has no
        // UTF-8 form.
        const int length = value.at(i).isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        bytes.append(value.mid(i, length).toUtf8());
        i += length;
    }
    return QTextCodec::codecForName("utf8")->toUnicode(bytes);
}

void KClipboardDll4QtPrivate::onClipboardChanged(QClipboard::Mode mode)
{
    // The selection changes with every highlight; only a copy counts.
    if (mode != QClipboard::Clipboard) {
        return;
    }
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // The kind is worked out once and then the content is read again in that form, so the stored
    // copy and the signal carry the same value.
    const int kind = clipboardKind();
    switch (kind) {
    case Text:
        text = clipboard->text(QClipboard::Clipboard);
        emit sigClipboardTextChanged(text);
        break;
    case Image:
        image = clipboard->image(QClipboard::Clipboard);
        emit sigClipboardImageChanged(image);
        break;
    case Files:
        files = readClipboardFiles();
        emit sigClipboardFilesChanged(files);
        break;
    // Pixmap and Unknown raise no signal and leave the stored copies as they were; they only show
    // in the log.
    default:
        break;
    }
    qCDebug(lcLan) << "[Info] clipboard data changed is" << kindName(kind);
}

void KClipboardDll4QtPrivate::onSetText(const QString &value)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Drops what was there in all its formats before the new text goes in. Setting the clipboard
    // from here can raise its change signal too, so a running watch may announce this text as
    // well.
    clipboard->clear(QClipboard::Clipboard);
    text = value;
    clipboard->setText(value, QClipboard::Clipboard);
}

void KClipboardDll4QtPrivate::onSetImage(const QImage &value)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    image = value;
    clipboard->setImage(value, QClipboard::Clipboard);
}

bool KClipboardDll4QtPrivate::onSetFiles(const KClipboardFiles &)
{
    return false;
}

// ---------------------------------------------------------------------------------------------------

KClipboardDll4Qt::KClipboardDll4Qt() : KClipboardDll4Qt(new KClipboardDll4QtPrivate) {}

// Takes ownership of d, which must come from new because the destructor deletes it. The signals
// are joined one to one, so listeners need to know only this class.
KClipboardDll4Qt::KClipboardDll4Qt(KClipboardDll4QtPrivate *d) : d_ptr(d)
{
    connect(d_ptr, &KClipboardDll4QtPrivate::sigClipboardTextChanged, this,
            &KClipboardDll4Qt::sigClipboardTextChanged);
    connect(d_ptr, &KClipboardDll4QtPrivate::sigClipboardImageChanged, this,
            &KClipboardDll4Qt::sigClipboardImageChanged);
    connect(d_ptr, &KClipboardDll4QtPrivate::sigClipboardFilesChanged, this,
            &KClipboardDll4Qt::sigClipboardFilesChanged);
}

KClipboardDll4Qt::~KClipboardDll4Qt()
{
    // Also ends a running watch, as the private object's destructor cuts its clipboard connection.
    delete d_ptr;
}

bool KClipboardDll4Qt::startWatch()
{
    return d_ptr->startWatch();
}

bool KClipboardDll4Qt::stopWatch()
{
    return d_ptr->stopWatch();
}

bool KClipboardDll4Qt::isWatching() const
{
    return d_ptr->isWatching();
}

// Like setImage, takes effect later, through the private object's queued slot.
void KClipboardDll4Qt::setText(const QString &text)
{
    d_ptr->setText(text);
}

void KClipboardDll4Qt::setImage(const QImage &image)
{
    d_ptr->setImage(image);
}

bool KClipboardDll4Qt::setFiles(const KClipboardFiles &files)
{
    return d_ptr->setFiles(files);
}

void KClipboardDll4Qt::checkClipboard()
{
    d_ptr->checkClipboard();
}
