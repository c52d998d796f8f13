#include "macro/macromanager.h"
#include "remapsession.h"
#include "testhome.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QtTest>

#include <algorithm>

using namespace orvane::test;

// A unit of the Basic palette is 32 px high and, its 26 keys filling the palette's width, 1.23 times
// as wide.
constexpr double basicAcross = 32 * 1.23;

// The window's scale as the page reads it ("window.scale").
class WindowScale : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double scale MEMBER m_scale NOTIFY scaleChanged)
public:
    void setScale(double scale)
    {
        m_scale = scale;
        emit scaleChanged();
    }
signals:
    void scaleChanged();

private:
    double m_scale = 1.0;
};

// The remap palette of KBRemapManager on "Y45" as the page shows it: which controls each palette
// builds, when it builds them again, how a new scale moves them, and that nothing of it outlives
// the manager.
class TestPalette : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RemapSession> m_s;

    QList<QQuickItem *> controls() const { return m_s->characterControls(); }

private slots:
    void init()
    {
        m_s = std::make_unique<RemapSession>();
        QVERIFY(m_s->open(RemapSession::builtInKeyboard()));
    }

    void cleanup() { m_s.reset(); }

    void building_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("keywords");    // one control to look at
        QTest::addColumn<QVariantMap>("control"); // its properties
        QTest::addColumn<QRectF>("geometry");

        QTest::newRow("Basic") << 0 << 105 << "basic"
                               << "F1"
                               << QVariantMap{{"name", "F1"}, {"alias", "F1"}, {"code", 0x3A}, {"type", 1}}
                               << QRectF(2 * basicAcross, 0, basicAcross, 32);
        QTest::newRow("Extended")
            << 1 << 28 << "multimedia"
            << "📢✕" << QVariantMap{{"alias", "Mute"}, {"url", "mute"}, {"code", 0xE2}, {"type", 2}}
            << QRectF();
        QTest::newRow("no such palette") << 5 << 0 << ""
                                         << "" << QVariantMap() << QRectF();
    }

    void building()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(QString, style);
        QFETCH(QString, keywords);
        QFETCH(QVariantMap, control);
        QFETCH(QRectF, geometry);
        QQuickItem *parent = m_s->paletteContent();
        QVERIFY(parent);
        QSignalSpy changes(m_s->remap->tabs(), &KBRemapTabsState::charactersPanelIndexChanged);
        m_s->remap->tabs()->setCharactersPanelIndex(index);
        QCOMPARE(m_s->remap->tabs()->charactersPanelIndex(), index);
        QCOMPARE(changes.size(), 1);
        const QList<QQuickItem *> built = controls();
        QCOMPARE(built.size(), count);
        for (int i = 0; i < built.size(); ++i) {
            QCOMPARE(built.at(i)->property("index").toInt(), i);
            QCOMPARE(built.at(i)->property("style").toString(), style);
            QCOMPARE(built.at(i)->parentItem(), parent);
        }
        if (keywords.isEmpty())
            return;
        QQuickItem *item = m_s->character(keywords);
        QVERIFY(item);
        for (auto it = control.cbegin(); it != control.cend(); ++it)
            QCOMPARE(item->property(it.key().toLatin1()), it.value());
        if (!geometry.isNull())
            QCOMPARE(QRectF(item->x(), item->y(), item->width(), item->height()), geometry);

        // The same palette again builds nothing.
        m_s->remap->tabs()->setCharactersPanelIndex(index);
        QCOMPARE(controls(), built);
        QCOMPARE(changes.size(), 1);
    }

    void aNewScaleMovesTheSameControls()
    {
        WindowScale window;
        m_s->view->rootContext()->setContextProperty("window", &window);
        m_s->remap->tabs()->setCharactersPanelIndex(0);
        const QList<QQuickItem *> built = controls();
        QQuickItem *f1 = m_s->character("F1");
        window.setScale(2.0);
        QCOMPARE(controls(), built);
        QCOMPARE(QRectF(f1->x(), f1->y(), f1->width(), f1->height()),
                 QRectF(2 * 2 * basicAcross, 0, 2 * basicAcross, 64));
        QQuickItem *space = m_s->character("Space_L");
        QVERIFY(space);
        QCOMPARE(space->width(), 6.25 * basicAcross * 2);
        m_s->palettePanel.reset();
        m_s->view->rootContext()->setContextProperty("window", nullptr);
    }

    // The palette of a module with its own editors: the Basic one, marked for that editor.
    void editorModulesTakeTheBasicPalette()
    {
        m_s->remap->tabs()->setCharactersPanelIndex(1);
        m_s->remap->tabs()->setModuleName("MT");
        QCOMPARE(m_s->remap->tabs()->charactersPanelIndex(), 0);
        QCOMPARE(controls().size(), 105);
        QCOMPARE(controls().first()->property("state").toString(), QStringLiteral("MT"));
        m_s->remap->tabs()->setModuleName("Common");
        QCOMPARE(controls().first()->property("state").toString(), QStringLiteral("default"));
        // Unknown names keep the module.
        m_s->remap->tabs()->setModuleName("Knob");
        QCOMPARE(m_s->remap->moduleId(), 0);
    }

    // A palette click on a selected key writes, records and redraws at once, on the window's
    // thread: it must stay far below a frame.
    void aPaletteWriteIsQuick()
    {
        m_s->remap->tabs()->setCharactersPanelIndex(0);
        const int esc = m_s->key("Esc");
        const QList<QQuickItem *> characters{m_s->character("F1"), m_s->character("Esc")};
        QVector<qint64> times;
        for (int i = 0; i < 41; ++i) {
            m_s->remap->writer()->setCurrentKey(esc);
            QElapsedTimer timer;
            timer.start();
            RemapSession::clickCharacter(characters.at(i % 2));
            times.append(timer.nsecsElapsed());
        }
        std::sort(times.begin(), times.end());
        const double medianMs = times.at(times.size() / 2) / 1e6;
        qInfo("median palette write: %.3f ms", medianMs);
        QCOMPARE(journalCount("setKeyInfo"), 41);
        QVERIFY2(medianMs < 20, qPrintable(QString::number(medianMs)));
    }

    // Nothing the manager made stays reachable from QML once it is gone.
    void nothingOutlivesTheManager()
    {
        QQmlContext *context = m_s->view->rootContext();
        QCOMPARE(context->contextProperty("kb_macro_manager").value<QObject *>(), m_s->remap->macroManager());
        m_s->remap->tabs()->setCharactersPanelIndex(1);
        QList<QPointer<QQuickItem>> made;
        for (QQuickItem *control : controls())
            made.append(control);
        QVERIFY(!made.isEmpty());
        delete m_s->remap.data();
        QCOMPARE(context->contextProperty("kb_macro_manager").value<QObject *>(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QQuickItem> &control : made)
            QVERIFY(control.isNull());
    }

    // Opening another keyboard makes its managers before the first one's go (they go later): the
    // first one's leaves the new macro manager published, or the new Macro tab opens onto nothing.
    void theNextKeyboardsMacroManagerStays()
    {
        QQmlContext *context = m_s->view->rootContext();
        QObject next;
        context->setContextProperty("kb_macro_manager", QVariant::fromValue<QObject *>(&next));
        delete m_s->remap.data();
        QCOMPARE(context->contextProperty("kb_macro_manager").value<QObject *>(), &next);
        context->setContextProperty("kb_macro_manager", QVariant::fromValue<QObject *>(nullptr));
    }
};

ORVANE_TEST_MAIN(TestPalette)
#include "tst_palette.moc"
