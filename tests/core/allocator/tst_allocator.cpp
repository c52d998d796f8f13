// Large transfer buffers come from the heap and are reused, not mapped afresh for every read.
#include "core/allocator.h"

#include <QtTest>

#include <malloc.h>

#include <cstdlib>
#include <cstring>

class TestAllocator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!Allocator::keepLargeBlocks())
            QSKIP("the allocator is not glibc's (a sanitizer build): its own rules apply");
    }

    void blockSource_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("mapped");
        // A socket read of a few MiB, one just under the threshold, and one a heap should not keep.
        QTest::newRow("1 MiB piece") << qint64(1024 * 1024) << false;
        QTest::newRow("4 MiB read") << qint64(4 * 1024 * 1024) << false;
        QTest::newRow("just under the threshold")
            << qint64(Allocator::mmapThresholdBytes - 64 * 1024) << false;
        QTest::newRow("64 MiB") << qint64(64 * 1024 * 1024) << true;
    }

    void blockSource()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, mapped);
        // Twice: a block freed and asked for again is where the default thresholds map anew.
        for (int round = 0; round < 2; ++round) {
            const size_t before = mallinfo2().hblkhd;
            void *block = std::malloc(static_cast<size_t>(bytes));
            QVERIFY(block);
            const size_t during = mallinfo2().hblkhd;
            std::free(block);
            QCOMPARE(during > before, mapped);
        }
    }

    void unusedHeapEndIsBounded()
    {
        // Freed at the end of the heap, a large block does not stay resident beyond the trim bound.
        const size_t bytes = 24 * 1024 * 1024;
        void *block = std::malloc(bytes);
        QVERIFY(block);
        std::memset(block, 1, bytes);
        std::free(block);
        QVERIFY(mallinfo2().keepcost <= size_t(Allocator::trimThresholdBytes));
    }
};

QTEST_APPLESS_MAIN(TestAllocator)
#include "tst_allocator.moc"
