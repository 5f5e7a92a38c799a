/*
 * Reads a PDF held in memory with QPDF, sets the non-empty document texts in its trailer's /Info
 * dictionary and writes the whole file back to memory. Streams come out decoded and uncompressed
 * and object streams are disabled; any std::exception thrown while reading or writing gives
 * nothing.
 */
#include "common/InfoPdf.h"

// No use of QPDF's old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

std::optional<QByteArray> CompletaPdf(const QByteArray &pdf, const TInfoDocumento &info)
{
    try {
        QPDF documento;
        documento.setSuppressWarnings(true);
        documento.processMemoryFile("scheda.pdf", pdf.constData(), static_cast<size_t>(pdf.size()));

        QPDFObjectHandle trailer = documento.getTrailer();
        QPDFObjectHandle dizionario = trailer.getKey("/Info");
        // A file without an /Info dictionary gets a new indirect one in its trailer.
        if (!dizionario.isDictionary()) {
            dizionario = documento.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", dizionario);
        }
        // Each entry refers to info's own string, which outlives the loop.
        const std::pair<const char *, const QString &> voci[] = {
            {"/Title", info.Titolo},
            {"/Subject", info.Oggetto},
            {"/Author", info.Autore},
            {"/Creator", info.Creatore},
        };
        for (const auto &[chiave, testo] : voci) {
            // An empty text leaves the existing entry untouched.
            if (!testo.isEmpty())
                dizionario.replaceKey(chiave, QPDFObjectHandle::newUnicodeString(testo.toStdString()));
        }

        QPDFWriter scrittore(documento);
        scrittore.setOutputMemory();
        scrittore.setCompressStreams(false);
        scrittore.setDecodeLevel(qpdf_dl_generalized);
        scrittore.setObjectStreamMode(qpdf_o_disable);
        scrittore.write();
        const std::shared_ptr<Buffer> scritto = scrittore.getBufferSharedPointer();
        // The writer's buffer is copied into the returned array.
        return QByteArray(reinterpret_cast<const char *>(scritto->getBuffer()),
                          static_cast<qsizetype>(scritto->getSize()));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
