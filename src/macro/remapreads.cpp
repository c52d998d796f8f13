/*
 * Defines the read tasks the remap pages run: each constant joins a number and a name to a rule,
 * the argument names and a function that queries the device. Reads of one call are lambdas beside
 * their constant; the two that need more work are functions in the anonymous namespace.
 * bindMacroReads ties the single and the multiple macro read to a MacroManager.
 */
#include "macro/remapreads.h"

#include "core/devicereply.h"
#include "macro/macromanager.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/readdatahandler.h"

#include <QCoreApplication>

namespace
{

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// Sets the flag on a local copy, so the layer tracking stays with the key list and does not reach
// the macro reads.
TaskRule layered()
{
    TaskRule r = TaskRules::latestRead();
    r.tracksLayer = true;
    return r;
}

QVariant keyList(TaskCall &call)
{
    const int layer = call.value("LayerID").toInt();
    QVariantMap reply = call.device()->getKeyInfoList(call.value("Keylist").toList(), layer);
    // The page may have moved to another layer before this arrives: it says whose keys these are.
    reply.insert(key("LayerID"), layer);
    return reply;
}

QVariant macros(TaskCall &call)
{
    call.progress(0);
    const QVariantList ids = call.value("MacroIds").toList();
    QVariantList replies;
    // Counting from 1 makes k the number of macros read so far: with four ids the progress goes
    // 25, 50, 75, 100. An empty list skips the loop, and with it the division by its size.
    for (int k = 1; k <= ids.size(); ++k) {
        const QVariantMap reply = call.device()->getMacro(ids.at(k - 1).toInt());
        // Only an explicit failure code counts; a reply without "code" is taken as read.
        if (!DeviceReply::ok(reply, DeviceReply::Success::NotExplicitZero)) {
            // One failed macro ends the whole read, and the replies gathered before it are
            // dropped.
            call.answer(DeviceReply::failure());
            call.error(QCoreApplication::translate("ReadDataHandler", "Failed to read macros"));
            return QVariant();
        }
        replies.append(reply);
        call.progress(100 * k / ids.size());
    }
    call.progress(100);
    return DeviceReply::successWithList(replies);
}

} // namespace

namespace RemapReads
{

// The leading :: picks the function above; plain keyList would here name the constant being
// defined.
const TaskKind keyList{0, key("ReadKeyInfoList"), layered(), {key("Keylist"), key("LayerID")}, &::keyList};
const TaskKind macroList{4, key("ReadMacroInfoList"), TaskRules::latestRead(), {}, [](TaskCall &c) {
                             return QVariant(c.device()->getMacroInfo());
                         }};
const TaskKind macro{5, key("ReadMacro"), TaskRules::latestRead(), {key("MacroID")}, [](TaskCall &c) {
                         return QVariant(c.device()->getMacro(c.value("MacroID").toInt()));
                     }};
const TaskKind macros{6, key("ReadMacros"), TaskRules::latestRead(), {key("MacroIds")}, &::macros};

} // namespace RemapReads

void bindMacroReads(ReadDataHandler &tasks, MacroManager *macros)
{
    tasks.bind(RemapReads::macro, macros, &MacroManager::emitGetMacroAtIndex, macros,
               &MacroManager::onMacroAtIndex);
    tasks.bind(RemapReads::macros, macros, &MacroManager::emitGetMacros, macros, &MacroManager::onGetMacros);
}
