/*
 * Drives an SRDisplayManager over a simulated station and compares what it shows with what it
 * sent. A fixture builds the manager from a station state and a map of replies to spoil; a test
 * then loads or edits, and reads back the picture rows, the play order, the toasts and the calls
 * journaled under "st". The loaded state has pictures 0 (the home page, named Data), 1 and 3, with
 * 3 and 0 shown in that order, so ids, row numbers and play positions differ and a mix-up between
 * them shows.
 */
#include "screentesting.h"
#include "testhome.h"

using namespace orvane::test;

namespace
{
// Picture of the home page while wallpaper 0 of the blackParamager_common set is chosen; the
// wallpaper rows below expect the same path with the index added for 1 and 2.
const QString kHome = "qrc:/Image/Function/screenDevice/blackParamager_common.png";
// Arguments of one setPlayOrderList call: the eight slot ids, then how many of them are shown.
// Here 3, 0 and 1 are shown, hence the final 3, and the unused ids 2 and 4 to 7 fill up the list.
const QString kAllShownOrder =
    R"([[{"ImgID":3},{"ImgID":0},{"ImgID":1},{"ImgID":2},{"ImgID":4},{"ImgID":5},{"ImgID":6},{"ImgID":7}],3])";
} // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// of its _data slot, so a test has to build its own fixture and rely on nothing from the row
// before.
class TestDisplay : public QObject
{
    Q_OBJECT
private slots:
    void readChain();
    void replyCodes_data();
    void replyCodes();
    void playOrder_data();
    void playOrder();
    void displayTimesGoBySlot_data();
    void displayTimesGoBySlot();
    void wallpaper_data();
    void wallpaper();
    void deleteAndRename();

private:
    // One folder serves the whole run and is handed to the fixture in each test; it is deleted
    // together with the test object.
    QTemporaryDir m_dir;
};

// Checks a full load: the reads go out in a fixed order and their replies are joined by picture id
// into rows, play order and display times.
void TestDisplay::readChain()
{
    ScreenFixture f;
    SRDisplayManager *m = f.make(m_dir);
    QVERIFY(m);
    // Add mode is switched on first, so the false expected after loadInfo proves that loading
    // resets it.
    m->setAddMode(true);
    m->loadInfo(25);
    QCOMPARE(m->addMode(), false);
    QCOMPARE(m->picModel()->rowCount(), 3);
    // The order begins with id 3 although its row is the last one: it follows the station's list,
    // not the rows. Picture b has an empty path, while the home page takes its path from the
    // wallpaper.
    QCOMPARE(m->playOrderList(),
             (QVariantList{QVariantMap{{"imgID", 3}, {"name", "b"}, {"path", ""}},
                           QVariantMap{{"imgID", 0}, {"name", "Data"}, {"path", kHome}}}));
    // Each text reads id, name, shown or hidden, display time. The home page carries -1 for its
    // time, and the hidden picture keeps its own time of 5.
    QCOMPARE(displayOf(m), (QStringList{"0:Data:shown:-1", "1:a:hidden:5", "3:b:shown:9"}));
    QCOMPARE(m->picModel()->get(0).value("picPath").toString(), kHome);
    QCOMPARE(m->wallpapers(),
             (QVariantList{"blackParamager_common", "blackParamager_common1", "blackParamager_common2"}));
    QCOMPARE(m->homeBackground(), 0);
    QCOMPARE(f.toasts(), QStringList());
    // The filter keeps just the reads, and the comparison covers their order as well as their
    // number.
    QCOMPARE(journalOps("st").filter(QRegularExpression("^get")),
             (QStringList{"getScreenBackGround", "getImageName", "getPlayOrderList", "getScreenTimeList"}));
}

// The fail map gives, by operation, either false for a refused call or a whole reply to hand back
// instead. The last column shows how far the chain of reads went.
void TestDisplay::replyCodes_data()
{
    QTest::addColumn<QVariantMap>("fail");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("toasts");
    QTest::addColumn<QStringList>("reads");

    const QStringList all{"getScreenBackGround", "getImageName", "getPlayOrderList", "getScreenTimeList"};
    QTest::newRow("names code 2 accepted")
        << QVariantMap{{"getImageName",
                        QVariantMap{{"code", 2}, {"DataList", idNames({{0, "Data"}, {3, "b"}})}}}}
        << 2 << QStringList{"3:b", "0:Data"} << QStringList() << all;
    // The play order stays as it was; the times are still read.
    QTest::newRow("order code 2 refused")
        << QVariantMap{{"getPlayOrderList", QVariantMap{{"code", 2}, {"DataList", imgIds({1})}}}} << 3
        << QStringList() << QStringList{"error: Failed to get picture list"} << all;
    // Without names there are no rows to attach an order or times to, so the two later reads must
    // not go out.
    QTest::newRow("names failed, the chain stops")
        << QVariantMap{{"getImageName", false}} << 0 << QStringList()
        << QStringList{"error: Failed to get picture list"}
        << QStringList{"getScreenBackGround", "getImageName"};
    // The wallpaper is the first read of the chain, so its failure leaves everything empty and
    // only one read in the journal.
    QTest::newRow("wallpaper failed")
        << QVariantMap{{"getScreenBackGround", false}} << 0 << QStringList()
        << QStringList{"error: Failed to get HomeBackground"} << QStringList{"getScreenBackGround"};
    // The times come last, so rows and order are already in place when they are refused; the toast
    // is all that differs from a good load.
    QTest::newRow("times code 2 refused")
        << QVariantMap{{"getScreenTimeList", QVariantMap{{"code", 2}, {"DataList", times({{1, 7}})}}}} << 3
        << QStringList{"3:b", "0:Data"} << QStringList{"error: Failed to get ScreenTime"} << all;
}

// Uses make and loadInfo rather than load, because the load itself is what the spoiled replies act
// on.
void TestDisplay::replyCodes()
{
    QFETCH(QVariantMap, fail);
    ScreenFixture f;
    SRDisplayManager *m = f.make(m_dir, screenState(), fail);
    QVERIFY(m);
    m->loadInfo(25);
    QTEST(m->picModel()->rowCount(), "rows");
    QTEST(orderOf(m), "order");
    QTEST(f.toasts(), "toasts");
    QTEST(journalOps("st").filter(QRegularExpression("^get")), "reads");
}

// The column from is a picture row for add and remove but a position in the play order for swap;
// to matters for swap alone. An empty sent column means the request is turned down before it
// reaches the station.
void TestDisplay::playOrder_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QVariantMap>("fail");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("display");

    const QStringList loaded{"3:b", "0:Data"};
    const QStringList loadedDisplay{"0:Data:shown:-1", "1:a:hidden:5", "3:b:shown:9"};
    // Row 1 is id 1, which goes to the end of the shown ids: 3, 0 becomes 3, 0, 1. Its time of 5
    // is untouched by the change from hidden to shown.
    QTest::newRow("add row 1") << "add" << 1 << 0 << QVariantMap()
                               << QStringList{"setPlayOrderList " + kAllShownOrder}
                               << QStringList{"3:b", "0:Data", "1:a"}
                               << QStringList{"0:Data:shown:-1", "1:a:shown:5", "3:b:shown:9"};
    // The call goes out with the new order, but as the station refuses it, order and shown marks
    // must read as they did after loading.
    QTest::newRow("add refused") << "add" << 1 << 0 << QVariantMap{{"setPlayOrderList", false}}
                                 << QStringList{"setPlayOrderList " + kAllShownOrder} << loaded
                                 << loadedDisplay;
    // Row 2 is id 3, already in the order; adding it again would put the same id in two slots.
    QTest::newRow("add a shown one") << "add" << 2 << 0 << QVariantMap() << QStringList() << loaded
                                     << loadedDisplay;
    // Three rows are numbered 0 to 2, so 3 is the first index past the end.
    QTest::newRow("add beyond the rows")
        << "add" << 3 << 0 << QVariantMap() << QStringList() << loaded << loadedDisplay;
    // Free slots after the shown ones, then the stored ones not shown.
    QTest::newRow("remove row 2")
        << "remove" << 2 << 0 << QVariantMap()
        << QStringList{R"(setPlayOrderList [[{"ImgID":0},{"ImgID":2},{"ImgID":4},{"ImgID":5},{"ImgID":6},{"ImgID":7},{"ImgID":1},{"ImgID":3}],1])"}
        << QStringList{"0:Data"} << QStringList{"0:Data:shown:-1", "1:a:hidden:5", "3:b:hidden:9"};
    // Removing id 3 leaves 0 shown. The call lists 0, then the free slots 2, 4, 5, 6, 7, then the
    // stored but hidden 1 and 3, with a shown count of 1. After the refusal id 3 has to be back at
    // the front, not at the end.
    QTest::newRow("remove refused restores")
        << "remove" << 2 << 0 << QVariantMap{{"setPlayOrderList", false}}
        << QStringList{"setPlayOrderList "
                       "[[{\"ImgID\":0},{\"ImgID\":2},{\"ImgID\":4},{\"ImgID\":5},{\"ImgID\":6},{\"ImgID\":7}"
                       ",{\"ImgID\":1},{\"ImgID\":3}],1]"}
        << loaded << loadedDisplay;
    QTest::newRow("remove a hidden one")
        << "remove" << 1 << 0 << QVariantMap() << QStringList() << loaded << loadedDisplay;
    // Positions 0 and 1 hold ids 3 and 0, so the shown part becomes 0, 3 and the hidden id 1
    // closes the list. The display column stays as loaded because it goes by row, not by play
    // position.
    QTest::newRow("swap")
        << "swap" << 0 << 1 << QVariantMap()
        << QStringList{R"(setPlayOrderList [[{"ImgID":0},{"ImgID":3},{"ImgID":2},{"ImgID":4},{"ImgID":5},{"ImgID":6},{"ImgID":7},{"ImgID":1}],2])"}
        << QStringList{"0:Data", "3:b"} << loadedDisplay;
    QTest::newRow("swap refused restores")
        << "swap" << 0 << 1 << QVariantMap{{"setPlayOrderList", false}}
        << QStringList{R"(setPlayOrderList [[{"ImgID":0},{"ImgID":3},{"ImgID":2},{"ImgID":4},{"ImgID":5},{"ImgID":6},{"ImgID":7},{"ImgID":1}],2])"}
        << loaded << loadedDisplay;
    QTest::newRow("swap with itself")
        << "swap" << 1 << 1 << QVariantMap() << QStringList() << loaded << loadedDisplay;
    // Two pictures are shown, so position 2 is just past the end of the order even though a
    // picture row 2 exists.
    QTest::newRow("swap beyond the list")
        << "swap" << 0 << 2 << QVariantMap() << QStringList() << loaded << loadedDisplay;
}

void TestDisplay::playOrder()
{
    QFETCH(QString, op);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QVariantMap, fail);
    ScreenFixture f;
    SRDisplayManager *m = f.load(m_dir, screenState(), fail);
    QVERIFY(m);
    // The spy is set up after the load, so signals from loading don't count.
    QSignalSpy changed(m, &SRDisplayManager::playOrderListChanged);
    if (op == "add")
        m->addToPlayOrder(from);
    else if (op == "remove")
        m->removeFromPlayOrder(from);
    else
        m->swapPlayOrderItems(from, to);
    QTEST(stationCalls(), "sent");
    QTEST(orderOf(m), "order");
    QTEST(displayOf(m), "display");
    QFETCH(QStringList, sent);
    // One signal is due for each call sent, refused or not: after a refusal it tells bound views
    // to read the restored order. Requests that send nothing must stay silent.
    QCOMPARE(changed.size(), sent.isEmpty() ? 0 : 1);
    QCOMPARE(f.toasts(), QStringList()); // a refused order is only logged
}

// The id given to setScreenTime is a picture slot, not a row. Slot 2 holds no picture, which is
// why id 3 sits in row 2.
void TestDisplay::displayTimesGoBySlot_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariantMap>("fail");
    QTest::addColumn<QStringList>("display");
    QTest::addColumn<QStringList>("toasts");

    QTest::newRow("slot 3 is the third row")
        << 3 << QVariantMap() << QStringList{"0:Data:shown:-1", "1:a:hidden:5", "3:b:shown:20"}
        << QStringList();
    // Were 2 taken as a row number, picture b would change to 20; it has to stay at 9.
    QTest::newRow("empty slot 2 changes no row")
        << 2 << QVariantMap() << QStringList{"0:Data:shown:-1", "1:a:hidden:5", "3:b:shown:9"}
        << QStringList();
    QTest::newRow("refused") << 3 << QVariantMap{{"setScreenTime", false}}
                             << QStringList{"0:Data:shown:-1", "1:a:hidden:5", "3:b:shown:9"}
                             << QStringList{"error: Failed to set setScreenTime"};
}

void TestDisplay::displayTimesGoBySlot()
{
    QFETCH(int, id);
    QFETCH(QVariantMap, fail);
    ScreenFixture f;
    SRDisplayManager *m = f.load(m_dir, screenState(), fail);
    QVERIFY(m);
    m->setScreenTime(id, 20);
    // The call goes out with the slot id unchanged in all three cases, even for the slot without a
    // picture.
    QCOMPARE(stationCalls(), QStringList{QString("setScreenTime [%1,20]").arg(id)});
    QTEST(displayOf(m), "display");
    QTEST(f.toasts(), "toasts");
}

// The profile name decides which wallpapers are offered and which picture path an index leads to.
void TestDisplay::wallpaper_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariantList>("wallpapers");

    QTest::newRow("NQF4 PLUS second")
        << "NQF4 PLUS" << 1 << "qrc:/Image/Function/screenDevice/blackParamager_common1.png"
        << QVariantList{"blackParamager_common", "blackParamager_common1", "blackParamager_common2"};
    QTest::newRow("XUTL5 third") << "XUTL5" << 2
                                 << "qrc:/Image/Function/screenDevice/blackParamager_Zizivivaz2.png"
                                 << QVariantList{"blackParamager_Zizivivaz", "blackParamager_Zizivivaz1",
                                                 "blackParamager_Zizivivaz2"};
    // In neither list: no picture for the home page; a profile without wallpapers offers the one.
    QTest::newRow("H1 PLUS") << "H1 PLUS" << 1 << "" << QVariantList{"blackParamager_Zizivivaz"};
}

void TestDisplay::wallpaper()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    ScreenFixture f;
    SRDisplayManager *m = f.make(m_dir, screenState(), {}, name);
    QVERIFY(m);
    m->loadInfo(25);
    QTEST(m->wallpapers(), "wallpapers");
    // The reads of loadInfo are dropped here, so the journal holds just what the property write
    // causes.
    VirtualDevices::clearJournal();
    // Set by property name, as QML does it, so the write to the station has to hang on the
    // property itself.
    m->setProperty("homeBackground", index);
    QCOMPARE(stationCalls(), QStringList{QString("setScreenDeviceParam [%1]").arg(index)});
    QCOMPARE(m->homeBackground(), index);
    QTEST(m->picModel()->get(0).value("picPath").toString(), "path");
    // Position 1 of the loaded order 3, 0 is the home page; its path there must follow the
    // wallpaper just as the picture row does.
    QTEST(m->playOrderList().at(1).toMap().value("path").toString(), "path");
}

// The steps build on one another: the delete moves the current row, and the rename then acts on
// that row.
void TestDisplay::deleteAndRename()
{
    ScreenFixture f;
    SRDisplayManager *m = f.load(m_dir);
    QVERIFY(m);
    // Row 0 is the home page. The delete is refused before any call is made, with a warning as the
    // only trace.
    m->picModel()->setCurrentIndex(0);
    QVERIFY(!m->deleteDisplayedPic());
    QCOMPARE(f.toasts(), QStringList{"warn: The home page cannot be deleted."});
    QCOMPARE(stationCalls(), QStringList());

    m->picModel()->setCurrentIndex(2);
    QVERIFY(m->deleteDisplayedPic());
    QCOMPARE(stationCalls(), QStringList{"deleteImage [3]"});
    // The id of the deleted picture is kept as the slot to replace, so it is 3 and not the row
    // number 2.
    QCOMPARE(m->replaceId(), 3);
    // The last row is gone, so the selection moves from 2 to the new last row, 1.
    QCOMPARE(m->picModel()->currentIndex(), 1);
    QCOMPARE(orderOf(m), QStringList{"0:Data"});
    QCOMPARE(displayOf(m), (QStringList{"0:Data:shown:-1", "1:a:hidden:5"}));

    // Renaming a picture without a local file renames it on the station and in the lists.
    VirtualDevices::clearJournal();
    m->renameDisplayedPic("c");
    QCOMPARE(stationCalls(), QStringList{R"(setImageName [1,"c"])"});
    QCOMPARE(m->picModel()->get(1).value("name").toString(), QString("c"));
    QCOMPARE(displayOf(m), (QStringList{"0:Data:shown:-1", "1:c:hidden:5"}));
}

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after it;
// without that the meta-object would be missing at link time.
ORVANE_TEST_MAIN(TestDisplay)
#include "tst_display.moc"
