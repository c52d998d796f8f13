// libFuzzer target: arbitrary bytes as a macro import file, through its budget check, the JSON parse
// and the checks of every key and name.
#include "macro/macrofile.h"

#include <QCoreApplication>

#include <cstdint>

namespace
{
void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler(quietMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QString errorText;
    const QVariantMap record = MacroFile::read(input, &errorText);
    // Either a record or a reason, never both or neither.
    if (record.isEmpty() == errorText.isEmpty())
        __builtin_trap();
    return 0;
}
