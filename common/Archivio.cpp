/*
 * Stores records of one layout as fixed-size byte runs in a data-folder file, with record n at
 * offset (n - 1) times the record size. ApriArchivio opens or creates the file and returns a
 * TArchivio that owns it. Leggi, Scrivi and Aggiungi move single records through the record's
 * Decodifica and Codifica, and Posizione follows the last one moved. TLettoreArchivio scans the
 * same open file in blocks of whole records, seeking it directly, and exposes the current record's
 * bytes for field decoding.
 */
#include "common/Archivio.h"

#include "common/Cartella.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Whole-archive reads go in blocks of whole records of about this size.
constexpr qint64 BloccoLettura = 1 << 20;

// Compares layout objects by address, so a record built on an equal but separate layout still
// stops the program through qFatal.
void VerificaTracciato(const TScheda &scheda, const TTracciato &tracciato)
{
    if (&scheda.Tracciato() != &tracciato)
        qFatal("record of another type for this archive");
}

} // namespace

QString AvvisoArchivio(bool schedaDanneggiata)
{
    // The middle sentence appears only when the record written may be damaged.
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r")
           + (schedaDanneggiata ? QStringLiteral("La scheda potrebbe essere danneggiata.\n\r\n\r")
                                : QString())
           + QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma.");
}

std::optional<TArchivio> ApriArchivio(const QString &nomeFile, const TTracciato &tracciato)
{
    const QString percorso = PercorsoDati(nomeFile);
    const QFileInfo info(percorso);
    // An existing directory or other non-file is refused before opening; a missing path is left
    // for open to create.
    if (info.exists() && !info.isFile())
        return std::nullopt;
    // Read and write, created when missing, never truncated; unbuffered so
    // that every write reaches the file at once and its result is known.
    auto file = std::make_unique<QFile>(percorso);
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return std::nullopt;
    return TArchivio(std::move(file), tracciato);
}

TArchivio::TArchivio(std::unique_ptr<QFile> file, const TTracciato &tracciato)
    : file(std::move(file)), tracciato(&tracciato)
{
}

TArchivio::TArchivio(TArchivio &&) noexcept = default;
TArchivio &TArchivio::operator=(TArchivio &&) noexcept = default;
TArchivio::~TArchivio() = default;

qint64 TArchivio::NumeroSchede() const
{
    if (!file || !file->isOpen())
        return 0;
    // Integer division drops a trailing partial record: 1050 bytes of 100-byte records give 10.
    return file->size() / tracciato->Dimensione();
}

bool TArchivio::LeggiByte(qint64 inizio, QByteArray &byte)
{
    return file->seek(inizio) && file->read(byte.data(), byte.size()) == byte.size();
}

bool TArchivio::ScriviByte(qint64 inizio, const QByteArray &byte)
{
    return file->seek(inizio) && file->write(byte) == byte.size();
}

bool TArchivio::Leggi(qint64 n, TScheda &scheda)
{
    VerificaTracciato(scheda, *tracciato);
    const qint64 dimensione = tracciato->Dimensione();
    if (n < 1 || n > NumeroSchede())
        return false;
    QByteArray record(dimensione, Qt::Uninitialized);
    // Record n starts at (n - 1) * dimensione: with 100-byte records, record 3 is bytes 200 to
    // 299.
    if (!LeggiByte((n - 1) * dimensione, record))
        return false;
    scheda.Decodifica(record.constData());
    posizione = n;
    return true;
}

bool TArchivio::Scrivi(qint64 n, const TScheda &scheda)
{
    VerificaTracciato(scheda, *tracciato);
    // Reset on each call, so the flag describes only the latest Scrivi.
    schedaDanneggiata = false;
    const qint64 dimensione = tracciato->Dimensione();
    // Record NumeroSchede() + 1 appends; any higher number would leave a gap and is refused.
    if (n < 1 || n > NumeroSchede() + 1)
        return false;
    const qint64 inizio = (n - 1) * dimensione;
    const QByteArray record = scheda.Codifica();
    // With 1050 bytes of 100-byte records, n = 11 writes at offset 1000, over the 50 trailing
    // bytes.
    if (n == NumeroSchede() + 1) {
        // A failed append leaves at most a partial record, which does not count.
        if (!ScriviByte(inizio, record))
            return false;
        posizione = n;
        return true;
    }
    // An overwrite cut part way would leave a record half new, half old:
    // the old bytes are kept to be written back, then read again to be sure.
    QByteArray vecchio(dimensione, Qt::Uninitialized);
    if (!LeggiByte(inizio, vecchio))
        return false;
    if (ScriviByte(inizio, record)) {
        posizione = n;
        return true;
    }
    // The same cause may cut this write too, where the bytes never changed.
    ScriviByte(inizio, vecchio);
    QByteArray riletto(dimensione, Qt::Uninitialized);
    schedaDanneggiata = !LeggiByte(inizio, riletto) || riletto != vecchio;
    return false;
}

bool TArchivio::Aggiungi(const TScheda &scheda)
{
    return Scrivi(NumeroSchede() + 1, scheda);
}

void TArchivio::Chiudi()
{
    if (file)
        file->close();
}

TLettoreArchivio::TLettoreArchivio(TArchivio &archivio)
    : archivio(archivio), totale(archivio.NumeroSchede())
{
    const qint64 dimensione = archivio.Tracciato().Dimensione();
    // Holds at least one record per block even when a record exceeds the block size; with
    // 1000-byte records a block holds 1048 of them.
    const qint64 perBlocco = std::max<qint64>(1, BloccoLettura / dimensione);
    // Never larger than the archive itself. An empty archive gets an empty buffer, which
    // Successiva never reads because numero already equals totale.
    blocco.resize(std::min(perBlocco, totale) * dimensione);
}

bool TLettoreArchivio::Successiva()
{
    if (errore || numero >= totale)
        return false;
    const qint64 dimensione = archivio.Tracciato().Dimensione();
    // Steps within the buffer while the next record starts before the end of the nelBlocco records
    // held. The first call, with corrente null, and every block end load the next block instead.
    if (corrente && corrente + dimensione < blocco.constData() + nelBlocco * dimensione) {
        corrente += dimensione;
    } else {
        // The last block may hold fewer records than the buffer: with 2500 records and 1048 per
        // block, the third load reads 404.
        const qint64 schede = std::min(blocco.size() / dimensione, totale - numero);
        if (!archivio.file->seek(numero * dimensione)
            || archivio.file->read(blocco.data(), schede * dimensione) != schede * dimensione) {
            errore = true;
            return false;
        }
        nelBlocco = schede;
        corrente = blocco.constData();
    }
    ++numero;
    return true;
}

QString TLettoreArchivio::Campo(int campo) const
{
    const TCampo &descrizione = archivio.Tracciato().Campo(campo);
    // Campo, CampoGrezzo and Leggi read through corrente, so each needs a prior Successiva that
    // returned true.
    return LeggiCampo(corrente + descrizione.Offset, descrizione.Capacita);
}

void TLettoreArchivio::Campo(int campo, QString &valore) const
{
    const TCampo &descrizione = archivio.Tracciato().Campo(campo);
    LeggiCampo(corrente + descrizione.Offset, descrizione.Capacita, valore);
}

QByteArrayView TLettoreArchivio::CampoGrezzo(int campo) const
{
    const TCampo &descrizione = archivio.Tracciato().Campo(campo);
    return LeggiCampoGrezzo(corrente + descrizione.Offset, descrizione.Capacita);
}

void TLettoreArchivio::Leggi(TScheda &scheda) const
{
    VerificaTracciato(scheda, archivio.Tracciato());
    scheda.Decodifica(corrente);
}
