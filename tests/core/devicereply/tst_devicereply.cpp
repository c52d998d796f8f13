/*
 * Checks how a device reply is judged and read back. One test crosses ten forms of the reply's
 * code with three success conventions; the other feeds replies made by the library's own builders
 * into its readers. The conventions agree on 1 and on 0 and part ways on 2, on a missing code and
 * on an empty one.
 */
#include "core/devicereply.h"
#include "testhome.h"

using DeviceReply::Success;

// QVariant has to know the enum before a data column can hold it and QFETCH can take it out again.
Q_DECLARE_METATYPE(Success)

class TestDeviceReply : public QObject
{
    Q_OBJECT
private slots:
    void ok_data();
    void ok();
    void builtRepliesReadBack();
};

void TestDeviceReply::ok_data()
{
    QTest::addColumn<QVariantMap>("reply");
    QTest::addColumn<Success>("success");
    QTest::addColumn<bool>("ok");

    struct Code {
        const char *name;
        QVariant value; // invalid: no "code" at all
        bool codeOne;
        bool codeNonZero;
        bool notExplicitZero;
    };
    // JSON scenarios give numbers as doubles; the library's own answers hold ints or texts.
    const Code codes[] = {
        {"\"1\"", QStringLiteral("1"), true, true, true},
        {"1", 1, true, true, true},
        {"1.0", 1.0, true, true, true},
        {"0", 0, false, false, false},
        {"\"0\"", QStringLiteral("0"), false, false, false},
        {"0.0", 0.0, false, false, false},
        {"2", 2, false, true, true},
        {"\"2\"", QStringLiteral("2"), false, true, true},
        {"missing", QVariant(), false, false, true},
        {"empty text", QStringLiteral(""), false, false, true},
    };
    const std::pair<Success, const char *> conventions[] = {
        {Success::CodeOne, "code one"},
        {Success::CodeNonZero, "code non-zero"},
        {Success::NotExplicitZero, "not an explicit zero"}};
    for (const Code &c : codes) {
        QVariantMap reply{{QStringLiteral("msg"), QStringLiteral("m")}};
        // A reply without a code must lack the key altogether. That is another case than "empty
        // text", which inserts the key with an empty value.
        if (c.value.isValid())
            reply.insert(QStringLiteral("code"), c.value);
        for (const auto &[success, name] : conventions) {
            // For the code 2 this gives false, true and true in the order of conventions; for a
            // missing code false, false and true.
            const bool expected = success == Success::CodeOne       ? c.codeOne
                                  : success == Success::CodeNonZero ? c.codeNonZero
                                                                    : c.notExplicitZero;
            QTest::addRow("%s, %s", name, c.name) << reply << success << expected;
        }
    }
}

void TestDeviceReply::ok()
{
    QFETCH(QVariantMap, reply);
    QFETCH(Success, success);
    QTEST(DeviceReply::ok(reply, success), "ok");
}

void TestDeviceReply::builtRepliesReadBack()
{
    const QVariantMap failed = DeviceReply::failure();
    QVERIFY(!DeviceReply::ok(failed, Success::CodeOne));
    // Refusal under this convention shows that failure() carries a real zero: a reply with no code
    // would pass here.
    QVERIFY(!DeviceReply::ok(failed, Success::NotExplicitZero));
    QCOMPARE(DeviceReply::code(failed), 0);

    const QVariantList list{QVariantMap{{QStringLiteral("ID"), 3}}};
    const QVariantMap gathered = DeviceReply::successWithList(list);
    QVERIFY(DeviceReply::ok(gathered, Success::CodeOne));
    QVERIFY(DeviceReply::ok(gathered, Success::NotExplicitZero));
    QCOMPARE(DeviceReply::dataList(gathered), list);
    QCOMPARE(DeviceReply::number(DeviceReply::dataList(gathered).first().toMap(), "ID"), 3);

    // An event code is a number whatever form it comes in.
    QCOMPARE(DeviceReply::code({{QStringLiteral("code"), QStringLiteral("177")}}), 177);
    // code() gives 0 for a missing code as well as for a zero one, so only ok() can tell the two
    // apart.
    QCOMPARE(DeviceReply::code({}), 0);
    QCOMPARE(DeviceReply::dataMap({}), QVariantMap());
    QCOMPARE(DeviceReply::text({{QStringLiteral("msg"), 5}}, "msg"), QStringLiteral("5"));
}

ORVANE_TEST_MAIN(TestDeviceReply)
#include "tst_devicereply.moc"
