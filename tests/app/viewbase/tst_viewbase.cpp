/*
 * Tests the view window and the list model wrapper by driving real objects and watching what comes
 * out. The window tests show a view, wait until it is exposed, then act on it and poll, because
 * state changes, frames and cache releases may arrive through the event loop. Helpers in the
 * anonymous namespace look where the public interface doesn't reach: window events, the font cache
 * and the lifetime of a texture. The list model tests need no window, only an engine that builds a
 * small QML model for the wrapper to call.
 */
#include "app/mquickview.h"
#include "app/qmlregistrations.h"
#include "core/configengine.h"
#include "core/languagemanager.h"
#include "core/mqmllistmodel.h"
#include "testhome.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QSGTexture>
#include <QScreen>
#include <QSignalSpy>
#include <private/qfont_p.h>
#include <private/qfontengine_p.h>

#include <memory>

namespace
{
// Counts the window-state changes a window has been told about.
class StateChanges : public QObject
{
public:
    explicit StateChanges(QWindow *window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            ++count;
        // False passes the event on, so the window still handles the state change being counted.
        return false;
    }
};

// The font engines the window's thread keeps, with their glyphs, for text of this pixel size.
int cachedEngines(qreal pixelSize)
{
    // Counts cache entries rather than distinct engines. The cache belongs to the calling thread,
    // so this must run on the window's thread. Each entry that matches adds 1, and one without an
    // engine adds 0.
    int count = 0;
    for (const QFontCache::Engine &engine : qAsConst(QFontCache::instance()->engineCache))
        count += engine.data && engine.data->fontDef.pixelSize == pixelSize;
    return count;
}

// The item that qml describes, made in view's engine and put in its scene; null, with error set, when
// the text makes none.
std::unique_ptr<QQuickItem> pageIn(MQuickView &view, const QByteArray &qml, QString *error)
{
    QQmlComponent component(view.engine());
    component.setData(qml, QUrl());
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
    // The parent item only places the page in the scene; the returned pointer still owns it.
    // Callers declare it after the view so that it is destroyed before the view's engine.
    if (page)
        page->setParentItem(view.contentItem());
    else
        *error = component.errorString();
    return page;
}

// Pictures whose textures the test can watch: the renderer makes each one through this factory.
class WatchedTextures : public QQuickImageProvider
{
public:
    WatchedTextures() : QQuickImageProvider(QQuickImageProvider::Texture) {}
    // Becomes null by itself when the texture is deleted, which is how a test sees the release
    // without touching the renderer.
    QPointer<QSGTexture> last;

    QQuickTextureFactory *requestTexture(const QString &, QSize *size, const QSize &) override
    {
        *size = QSize(64, 64);
        return new Factory(this);
    }

private:
    class Factory : public QQuickTextureFactory
    {
    public:
        explicit Factory(WatchedTextures *provider) : m_provider(provider) {}
        QSGTexture *createTexture(QQuickWindow *window) const override
        {
            QImage image(textureSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::red);
            QSGTexture *texture = window->createTextureFromImage(image);
            m_provider->last = texture;
            return texture;
        }
        QSize textureSize() const override { return QSize(64, 64); }
        // Four bytes for each ARGB32 pixel: 64 * 64 * 4 = 16384.
        int textureByteCount() const override { return 64 * 64 * 4; }

    private:
        // Not owned: the engine that the provider was added to owns it.
        WatchedTextures *m_provider;
    };
};

// The functions carry the names of the wrapper's own methods and hand over to ListModel's built-in
// ones. Clearing and counting need no function here, since ListModel already has both.
const QByteArray listModelQml = R"(
import QtQuick 2.15
ListModel {
    function appendItem(data) { append(data) }
    function insertItem(index, data) { insert(index, data) }
    function setItem(index, data) { set(index, data) }
    function removeItem(index) { remove(index) }
    function getItem(index) { return get(index) }
}
)";
} // namespace

class TestViewBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void maximisingDropsCornersAndShadow();
    void minimiseAndRestore_data();
    void minimiseAndRestore();
    void closeHidesAPlainView();
    void hidingLetsGoOfTheFontsOfPagesLeft();
    void settledWindowLetsGoOfThePicturesOfPagesLeft();
    void mainEngineIsTheApplicationViews();

    void listModelWithoutModel();
    void listModelForwardsToQml();
    void listModelIsInertOnceItsModelIsGone();

    void qt6EffectsModuleImports();
};

void TestViewBase::initTestCase()
{
    // Runs once before the tests, so the engines they create all come after the registration.
    registerQmlTypes();
}

void TestViewBase::maximisingDropsCornersAndShadow()
{
    MQuickView view(20, 3);
    view.setFlags(Qt::Window | Qt::FramelessWindowHint);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The spies start after the window is exposed, so signals from showing it are not counted.
    QSignalSpy radius(&view, &MQuickView::radiusChanged);
    QSignalSpy shadow(&view, &MQuickView::shadowWeightChanged);
    StateChanges changes(&view);

    view.showMaximized();
    QTRY_COMPARE(changes.count, 1);
    QCOMPARE(view.radius(), 0);
    QCOMPARE(view.shadowWeight(), 0);
    // Exactly one signal for each change of state: a repeated emission fails even when the value
    // is right.
    QCOMPARE(radius.count(), 1);
    QCOMPARE(shadow.count(), 1);

    view.showNormal();
    QTRY_COMPARE(changes.count, 2);
    // Restoring brings back the values given to the constructor, 20 and 3, after both were 0.
    QCOMPARE(view.radius(), 20);
    QCOMPARE(view.shadowWeight(), 3);
    QCOMPARE(radius.count(), 2);
    QCOMPARE(shadow.count(), 2);
}

void TestViewBase::minimiseAndRestore_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("from normal") << false;
    QTest::newRow("from maximised") << true;
}

void TestViewBase::minimiseAndRestore()
{
    QFETCH(bool, maximised);
    MQuickView view(20, 3);
    view.setFlags(Qt::Window | Qt::FramelessWindowHint);
    view.setGeometry(100, 120, 400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    StateChanges changes(&view);
    if (maximised) {
        view.showMaximized();
        QTRY_COMPARE(changes.count, 1);
    }
    // Taken after any maximising, so in the maximised row this is the maximised rectangle, and
    // that is what the restore must return to.
    const QRect before = view.geometry();
    const int changesBefore = changes.count;

    view.showMinimized();
    // Waits for change 1 in the normal row and change 2 in the maximised row, so the restore isn't
    // requested before the window has heard of the minimising.
    QTRY_COMPARE(changes.count, changesBefore + 1);
    view.showNormal();
    // A maximised window that was minimised must come back maximised, although the call asks for
    // normal.
    QTRY_COMPARE(view.windowState(), maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    QTRY_COMPARE(view.geometry(), before);
    QCOMPARE(view.radius(), maximised ? 0 : 20);
    QCOMPARE(view.shadowWeight(), maximised ? 0 : 3);
}

void TestViewBase::closeHidesAPlainView()
{
    MQuickView view(0, 10);
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.close());
    QVERIFY(!view.isVisible());
    QVERIFY(view.handle()); // hidden, not destroyed
    // The same window must be usable again after a close, up to being exposed.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

// Every size and weight a page drew stays in the font cache with its glyphs until the cache is over
// its budget: a tour of the pages left megabytes there.
void TestViewBase::hidingLetsGoOfTheFontsOfPagesLeft()
{
    MQuickView view(0, 10);
    view.resize(200, 100);
    QString error;
    std::unique_ptr<QQuickItem> page =
        pageIn(view, "import QtQuick 2.15\nText { font.pixelSize: 77; text: \"Wg\" }\n", &error);
    QVERIFY2(page, qPrintable(error));
    QSignalSpy drawn(&view, &QQuickWindow::frameSwapped);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(!drawn.isEmpty());
    // Proves that the page did fill the cache; without it the final check for 0 could pass with
    // nothing ever released.
    QVERIFY(cachedEngines(77) > 0);
    // The page goes before the view hides, so its text no longer uses the font when the release is
    // due.
    page.reset();
    view.hide();
    QTRY_COMPARE(cachedEngines(77), 0);
}

// A picture no item shows leaves the image cache once the window settles, but its texture, which
// shares its pixels, goes only at the renderer's next frame: a window that had stopped drawing kept
// the last page's pictures. The frame that lets them go must not count as drawing, or the window
// would settle and draw again for ever.
void TestViewBase::settledWindowLetsGoOfThePicturesOfPagesLeft()
{
    MQuickView view(0, 10);
    auto *textures = new WatchedTextures;
    // The engine takes ownership of the provider, so the raw pointer is good only while the view
    // lives.
    view.engine()->addImageProvider(QStringLiteral("watched"), textures);
    view.resize(200, 100);
    QString error;
    std::unique_ptr<QQuickItem> page =
        pageIn(view, "import QtQuick 2.15\nImage { source: \"image://watched/page\" }\n", &error);
    QVERIFY2(page, qPrintable(error));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The texture must exist first, or its absence later would prove nothing.
    QTRY_VERIFY(textures->last);

    QSignalSpy drawn(&view, &QQuickWindow::frameSwapped);
    page.reset();
    // The release waits for the window to settle, so this allows 15 seconds instead of the macro's
    // default 5.
    QTRY_VERIFY_WITH_TIMEOUT(!textures->last, 15000);
    const int frames = drawn.count();
    // Longer than the window waits to settle: a frame now would have come from the release itself.
    QTest::qWait(6000);
    QCOMPARE(drawn.count(), frames);
}

void TestViewBase::mainEngineIsTheApplicationViews()
{
    MQuickView plain(0, 10);
    // Made between two plain views, so picking simply the first or the last view created would
    // give the wrong engine.
    MQuickView main(20, 3);
    MQuickView another(0, 10);
    ConfigEngine settings;
    settings.setAppPaths({});
    LanguageManager language(main.engine(), &settings);
    QCOMPARE(language.retranslated(), main.engine());
}

void TestViewBase::listModelWithoutModel()
{
    MQmlListModel list;
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.getItem(0), nullptr);
    // With no model set, the item is dropped rather than kept for later: the count is still 0 at
    // the end.
    list.appendItem({{"name", "a"}});
    list.clear();
    QCOMPARE(list.count(), 0);
}

void TestViewBase::listModelForwardsToQml()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(listModelQml, QUrl());
    std::unique_ptr<QObject> model(component.create());
    QVERIFY2(model, qPrintable(component.errorString()));
    MQmlListModel list;
    // Setting the model returns the wrapper itself; the model still belongs to the unique pointer.
    QCOMPARE(list.setModel(model.get()), &list);

    // By name and id, the list goes b2; a1 b2; a1 b2 c3; then a1 b2 z26 once index 2 is replaced;
    // and a1 z26 once index 1 is removed.
    list.appendItem({{"name", "b"}, {"id", 2}});
    list.insertItem(0, {{"name", "a"}, {"id", 1}});
    list.appendItem({{"name", "c"}, {"id", 3}});
    list.setItem(2, {{"name", "z"}, {"id", 26}});
    list.removeItem(1);
    QCOMPARE(list.count(), 2);
    QObject *first = list.getItem(0);
    QVERIFY(first);
    QCOMPARE(first->property("name").toString(), QStringLiteral("a"));
    QCOMPARE(list.getItem(1)->property("id").toInt(), 26);
    // Valid indexes are 0 and 1 here; one past the end and a negative index both give null.
    QCOMPARE(list.getItem(2), nullptr);
    QCOMPARE(list.getItem(-1), nullptr);

    list.clear();
    QCOMPARE(list.count(), 0);
}

void TestViewBase::listModelIsInertOnceItsModelIsGone()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(listModelQml, QUrl());
    // A raw pointer, because the test deletes the model itself while the wrapper still refers to
    // it.
    auto *model = component.create();
    QVERIFY(model);
    MQmlListModel list;
    list.setModel(model);
    list.appendItem({{"name", "a"}});
    QCOMPARE(list.count(), 1);

    // The wrapper isn't told of the deletion. From here reads must answer as for an empty list and
    // writes must do nothing, without reaching the dead object.
    delete model;
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.getItem(0), nullptr);
    list.appendItem({{"name", "b"}});
    list.insertItem(0, {{"name", "b"}});
    list.setItem(0, {{"name", "b"}});
    list.removeItem(0);
    list.clear();
    QCOMPARE(list.count(), 0);
}

void TestViewBase::qt6EffectsModuleImports()
{
    {
        // A bare engine with no view must resolve the import by itself. The root is a plain Item,
        // so this part creates no effect.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport Qt5Compat.GraphicalEffects 6.0\nItem {}", QUrl());
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
    }
    // A view also finds the module's effects under the Qt 6 name.
    MQuickView view(0, 10);
    QQmlComponent component(view.engine());
    component.setData("import QtQuick 2.15\nimport Qt5Compat.GraphicalEffects 6.0\n"
                      "Item { property Item shadow: DropShadow { radius: 4 }\n"
                      "       property Item mask: OpacityMask {} }",
                      QUrl());
    std::unique_ptr<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    // Reading the radius back shows that a working DropShadow was created, not merely that the
    // import was accepted.
    QCOMPARE(item->property("shadow").value<QObject *>()->property("radius").toReal(), 4.0);
}

ORVANE_TEST_MAIN(TestViewBase)
#include "tst_viewbase.moc"
