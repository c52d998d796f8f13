#pragma once

#include <QByteArray>

#include <atomic>
#include <functional>
#include <memory>

class QObject;
class QThreadPool;

// Writes the pieces of received files on a pool thread, in the order they were handed over, so that
// the connection's thread goes on reading and decrypting meanwhile. Every write is reported back on
// the thread of the context object.
class JQNetworkDiskWriter
{
public:
    // One file's descriptor: closed once neither its receiver nor a pending write holds it, so that a
    // write under way never lands in a descriptor reused for another file.
    struct Target {
        explicit Target(int descriptor) : descriptor(descriptor) {}
        ~Target() { close(); }
        Target(const Target &) = delete;
        Target &operator=(const Target &) = delete;
        // Once its writes are all reported: the file is closed before it is announced.
        void close();

        int descriptor;
        // Set when the file is dropped: its writes still waiting are skipped.
        std::atomic<bool> cancelled{false};
    };
    // error: 0, the errno of a failed write, or ECANCELED for a skipped one.
    using Report = std::function<void(const std::shared_ptr<Target> &target, qint64 bytes, int error)>;

    JQNetworkDiskWriter(QObject *context, Report report);
    ~JQNetworkDiskWriter();
    JQNetworkDiskWriter(const JQNetworkDiskWriter &) = delete;
    JQNetworkDiskWriter &operator=(const JQNetworkDiskWriter &) = delete;

    // data goes to offset of the target; pool runs the writes (null: one shared by all connections).
    void write(const std::shared_ptr<Target> &target, qint64 offset, const QByteArray &data,
               QThreadPool *pool);
    // Drops the writes still waiting and reports nothing more; a write under way ends on its own.
    void stop();

    // The whole of data at offset: 0, or the errno of the failure.
    static int writeAt(int descriptor, const QByteArray &data, qint64 offset);

private:
    struct Shared;
    static void drain(const std::shared_ptr<Shared> &shared);

    std::shared_ptr<Shared> shared_;
};
