/*
 * Fills the home list with advertisement cards in stages: fetch() posts a request, onReply()
 * parses the answer and queues its pictures, and fetchNextPicture() and onPictureFetched() take
 * turns until the queue is empty and showCards() adds the rows. Control returns to the event loop
 * between the network steps, so a newer fetch() or a clear() can come in between. m_generation
 * guards against that: clear() raises it, and late work holding an older number stops. m_local
 * outlives clear(), which lets a later fetch reuse pictures already on disk.
 */
#include "device/homeadfetcher.h"

#include "core/budget.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/httpserverhandler.h"
#include "device/devicelog.h"
#include "device/devicemodel.h"
#include "device/homeadvertisements.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace
{
// One file per address, named by it: the same picture in two cards is fetched once.
QString pictureFile(const QString &address)
{
    return HomeAdFetcher::pictureFolder() + QLatin1Char('/') +
           QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Why a fetched file is no picture the cards may show; empty when it is one.
QString pictureProblem(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return QStringLiteral("not a picture");
    // The size is checked before anything decodes the picture, so one with too many pixels is
    // refused while that is still cheap.
    const Budget::Check check = Budget::checkPixels(Budget::of(Budget::Input::AdPicture), reader.size());
    return check.ok() ? QString() : check.logText();
}
} // namespace

HomeAdFetcher::HomeAdFetcher(ConfigEngine *settings, DeviceModel &model, QObject *parent)
    : QObject(parent), m_settings(settings), m_model(model)
{
}

// Defaulted here because the header only forward-declares HttpServerHandler, and unique_ptr needs
// the full type to delete it.
HomeAdFetcher::~HomeAdFetcher() = default;

QString HomeAdFetcher::pictureFolder()
{
    return ConfigEngine::appDataPath() + QStringLiteral("/ads");
}

void HomeAdFetcher::setAdCount(int count)
{
    if (m_adCount == count)
        return;
    m_adCount = count;
    emit adCountChanged();
}

void HomeAdFetcher::removeCards()
{
    // Counting down keeps the indexes still to visit valid: with cards at rows 3 and 4, removing 4
    // first leaves 3 in place.
    for (int i = m_model.count() - 1; i >= 0; --i) {
        if (m_model.get(i).value(QStringLiteral("deviceType")).toInt() == HomeAdvertisements::deviceType)
            m_model.removeDevice(i);
    }
    setAdCount(0);
}

void HomeAdFetcher::clear()
{
    // A fetch still on its way, or its pictures, is out of date now.
    ++m_generation;
    // abort() emits finished() at once, so onReply() runs inside this call; the number raised
    // above makes it return after scheduling the reply's deletion.
    if (m_reply)
        m_reply->abort();
    // Destroying the handler ends its connection, so a picture still downloading reports nothing
    // back. m_local stays, for the next fetch to draw on.
    m_pictures.reset();
    m_pending.clear();
    m_queue.clear();
    m_fetching.clear();
    removeCards();
}

void HomeAdFetcher::fetch()
{
    // Comes before the switch is read, so the old cards go even when nothing new is fetched. The
    // number is taken after it because clear() raises it.
    clear();
    const quint64 generation = m_generation;

    if (ConfigEngine *engine = m_settings.data()) {
        // A missing setting reads as true, so the cards are on unless the stored text is exactly
        // "false".
        if (engine->value(QStringLiteral("HomepageAdDisplay"), true).toString() == QLatin1String("false")) {
            if (engine->value(QStringLiteral("PreviousRecordedVersion"), true).toString() ==
                QLatin1String(AppVersion)) {
                qCDebug(lcDevice) << "[NOTION] DeviceListManager::getHomeAdInfo(): "
                                  << "\"HomepageAdDisplay\" is set to off.";
                return;
            }
            // The application was updated since the user switched the cards off.
            engine->setValue(QStringLiteral("HomepageAdDisplay"), QStringLiteral("true"));
        }
    }

    const QString url = HomeAdvertisements::requestUrl();
    if (url.isEmpty()) {
        qCDebug(lcDevice) << "DeviceListManager::getHomeAdInfo(): advertisement service unavailable";
        return;
    }
    const QString terminal =
        HomeAdvertisements::terminalType(QStringLiteral(AppEdition), QStringLiteral(AppRegion));
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json;charset=UTF-8"));
    // Counts time without data, not the whole transfer; running out ends in finished() with an
    // error, which onReply() handles.
    request.setTransferTimeout(HomeAdvertisements::timeoutMs);
    // Made at the first request, not at start: a network manager loads Qt's bearer plugins.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_network->post(request, HomeAdvertisements::requestBody(terminal));
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, generation, terminal] { onReply(reply, generation, terminal); });
}

void HomeAdFetcher::onReply(QNetworkReply *reply, quint64 generation, const QString &terminal)
{
    // Scheduled before the stale check so that abandoned replies are freed too; deletion waits for
    // the event loop, so the body can still be read below.
    reply->deleteLater();
    if (generation != m_generation)
        return;
    m_reply.clear();
    const QByteArray body = reply->readAll();
    const QString terminalLine = QStringLiteral("terminal_type: ") + terminal;
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcDevice).noquote() << "[ERROR] DeviceListManager::getHomeAdInfo(): " +
                                           QString::fromUtf8(body)
                                    << reply->errorString();
        qCDebug(lcDevice).noquote() << terminalLine;
        return;
    }
    const HomeAdvertisements::Reply ads = HomeAdvertisements::parseReply(body);
    if (!ads.ok) {
        qCDebug(lcDevice).noquote() << ads.error;
        qCDebug(lcDevice).noquote() << terminalLine;
        return;
    }
    m_pending = ads.rows;
    m_queue = HomeAdvertisements::pictureAddresses(ads.rows);
    // What is kept from an earlier answer need not come again; what its cards no longer show goes.
    const QStringList wanted = m_queue;
    for (auto it = m_local.begin(); it != m_local.end();)
        it = wanted.contains(it.key()) ? std::next(it) : m_local.erase(it);
    for (auto it = m_queue.begin(); it != m_queue.end();)
        it = m_local.contains(*it) ? m_queue.erase(it) : std::next(it);
    // The cut applies to what is left to download: 80 new addresses lose the last 16, while 70
    // with 10 already held leave 60 and lose none.
    if (wanted.size() > maxPictures) {
        qCInfo(lcDevice) << "DeviceListManager::getHomeAdInfo():" << wanted.size() << "pictures; the first"
                         << maxPictures << "are fetched";
        m_queue = m_queue.mid(0, maxPictures);
    }
    QDir().mkpath(pictureFolder());
    fetchNextPicture();
}

void HomeAdFetcher::fetchNextPicture()
{
    if (m_queue.isEmpty()) {
        showCards();
        return;
    }
    m_fetching = m_queue.takeFirst();
    if (!m_pictures) {
        m_pictures = std::make_unique<HttpServerHandler>();
        m_pictures->setTransferTimeout(pictureTimeoutMs);
        connect(m_pictures.get(), &HttpServerHandler::downloadFinished, this,
                &HomeAdFetcher::onPictureFetched);
    }
    m_pictures->download(m_fetching, pictureFile(m_fetching), Budget::Input::AdPicture);
}

void HomeAdFetcher::onPictureFetched(bool success, const QString &path)
{
    // The signal carries the file's path but not its address, so the address comes from
    // m_fetching; this works because one download runs at a time.
    const QString address = m_fetching;
    m_fetching.clear();
    if (success) {
        const QString problem = pictureProblem(path);
        if (problem.isEmpty()) {
            m_local.insert(address, QUrl::fromLocalFile(path).toString());
        } else {
            QFile::remove(path);
            qCInfo(lcDevice).noquote()
                << "DeviceListManager::getHomeAdInfo(): picture refused," << problem << "from" << address;
        }
    } else {
        qCInfo(lcDevice).noquote() << "DeviceListManager::getHomeAdInfo(): picture not fetched from"
                                   << address;
    }
    // Its own finished signal is still on the stack: the next download starts from the event loop,
    // unless a newer fetch or a clear came first.
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation)
                fetchNextPicture();
        },
        Qt::QueuedConnection);
}

QString HomeAdFetcher::localPicture(const QString &address) const
{
    return m_local.value(address, QStringLiteral(""));
}

void HomeAdFetcher::showCards()
{
    // Files of pictures no card shows any more go.
    QStringList kept;
    for (const QString &url : qAsConst(m_local))
        kept << QUrl(url).fileName();
    QDir folder(pictureFolder());
    // Whatever m_local does not name is deleted, so nothing else may be kept in this folder.
    // m_local starts empty in each run, so leftovers of an earlier run go too unless fetched
    // again.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!kept.contains(name))
            folder.remove(name);
    }

    // One step: the cards of an earlier answer go, the new ones follow the devices.
    removeCards();
    for (DeviceDataInfo card : qAsConst(m_pending)) {
        card.imageSource = localPicture(card.imageSource);
        card.imageSourceDark = localPicture(card.imageSourceDark);
        for (QString &url : card.imageUrls)
            url = localPicture(url);
        m_model.appendDevice(card);
    }
    // Set after the rows are in, so a listener to adCountChanged finds the cards in the model.
    setAdCount(m_pending.size());
    m_pending.clear();
}
