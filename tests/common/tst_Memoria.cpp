#include "Aiuti.h"

#include "common/Blocchi.h"
#include "common/Memoria.h"

#include <QFile>
#include <QtTest>

#include <cstring>
#include <optional>
#include <sys/resource.h>

namespace {

constexpr qint64 MiB = 1 << 20;

// Fills blocchi with records of 1000 bytes, megabyte MiB in all.
void Riempi(TBlocchi &blocchi, qint64 megabyte)
{
    for (qint64 scritti = 0; scritti < megabyte * MiB; scritti += 1000) {
        std::memset(blocchi.Spazio(1000), 'x', 1000);
        blocchi.Usati(1000);
    }
}

// Pages this process has taken from the system so far.
long PagineTolte()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt;
}

// This process's anonymous memory in huge pages, in MB; nothing where the
// system does not tell or gives no huge pages to memory that asks for them.
std::optional<double> PagineGrandi()
{
    QFile modo(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!modo.open(QIODevice::ReadOnly) || modo.readAll().contains("[never]"))
        return std::nullopt;
    QFile mappe(QStringLiteral("/proc/self/smaps_rollup"));
    if (!mappe.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &riga : mappe.readAll().split('\n')) {
        if (riga.startsWith("AnonHugePages:"))
            return riga.mid(14).trimmed().split(' ').first().toDouble() / 1024;
    }
    return std::nullopt;
}

} // namespace

class TestMemoria : public QObject
{
    Q_OBJECT

private slots:
    void pagineGrandi();
    void ripresaERestituzione();
};

// The record blocks of a big list are backed by huge pages where the system
// gives them to memory that asks.
void TestMemoria::pagineGrandi()
{
    const std::optional<double> prima = PagineGrandi();
    if (!MemoriaDelSistema() || !prima)
        QSKIP("no huge pages for the program's memory here");
    TBlocchi blocchi;
    Riempi(blocchi, 64);
    QCOMPARE_GE(*PagineGrandi() - *prima, 2.0);
}

// Blocks let go are taken again by the next list without new pages from the
// system, and handed back within 12 seconds of the hand-back.
void TestMemoria::ripresaERestituzione()
{
    if (!MemoriaDelSistema())
        QSKIP("freed memory is not the C library's to hand back here");
    ImpostaMemoria();
    const double prima = Residente();
    {
        TBlocchi blocchi;
        Riempi(blocchi, 256);
        QCOMPARE_GT(Residente() - prima, 150.0);
    }
    RestituisciMemoria();
    {
        const long tolte = PagineTolte();
        TBlocchi blocchi;
        Riempi(blocchi, 256);
        QCOMPARE_LT(PagineTolte() - tolte, 64);
    }
    RestituisciMemoria();
    QTRY_VERIFY_WITH_TIMEOUT(Residente() - prima < 30.0, 12000);
}

QTEST_MAIN(TestMemoria)
#include "tst_Memoria.moc"
