/*
 * Checks what NameMapping makes of a product name under a given market code. Each data row carries
 * a code, an input name and the expected result, and the test builds a fresh NameMapping for that
 * row, so nothing carries over between rows. Some rows run for both "0" and "1"; the rest pin down
 * where the codes differ.
 */
#include "core/namemapping.h"
#include "testhome.h"

class TestNameMapping : public QObject
{
    Q_OBJECT
private slots:
    void mapProductName_data();
    void mapProductName();
};

void TestNameMapping::mapProductName_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The code goes into each row name, since the names would otherwise repeat and a failure would
    // not tell which market broke.
    for (const QString market : {"0", "1"}) {
        const QByteArray m = market.toLatin1();
        QTest::newRow(m + ": edition word")
            << market << "ZK5 MAX MASTER V2" << QString::fromUtf8("ZK5 MAX 大师版 V2");
        QTest::newRow(m + ": edition word twice")
            << market << "MASTER x MASTER" << QString::fromUtf8("大师版 x 大师版");
        QTest::newRow(m + ": five keys") << market << "Q60-L" << QString::fromUtf8("Q60 五键版");
        QTest::newRow(m + ": three keys") << market << "Q60-M" << QString::fromUtf8("Q60 三键版");
        QTest::newRow(m + ": empty") << market << ""
                                     << "";
        // The blank must survive, and under market "1" it also keeps "JX230 " from being taken for
        // the plain "JX230", which becomes "JX230L" there.
        QTest::newRow(m + ": trailing blank") << market << "JX230 "
                                              << "JX230 ";
        QTest::newRow(m + ": lower case model") << market << "jx230"
                                                << "jx230";
        QTest::newRow(m + ": lower case word") << market << "master"
                                               << "master";
    }
    QTest::newRow("0: global names unused") << "0"
                                            << "JX230 NL"
                                            << "JX230 NL";
    QTest::newRow("0: plain model") << "0"
                                    << "JX230"
                                    << "JX230";
    QTest::newRow("1: global name") << "1"
                                    << "JX230 NL"
                                    << "JX230PRO";
    QTest::newRow("1: global name of the plain model") << "1"
                                                       << "JX230"
                                                       << "JX230L";
    // The code is matched as text: "01" must not act like "1", as it would if it were read as a
    // number.
    QTest::newRow("1: other market code") << "01"
                                          << "JX230 NL"
                                          << "JX230 NL";
}

void TestNameMapping::mapProductName()
{
    QFETCH(QString, market);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    NameMapping mapping(market);
    QCOMPARE(mapping.mapProductName(name), expected);
}

ORVANE_TEST_MAIN(TestNameMapping)
#include "tst_namemapping.moc"
