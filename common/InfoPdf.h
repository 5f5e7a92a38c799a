#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Document information written into a PDF file.
struct TInfoDocumento {
    QString Titolo;
    QString Oggetto;
    QString Autore;
    QString Creatore;
};

// The PDF file pdf with the texts of info that are not empty set as the
// title, subject, author and creator of its information dictionary (its
// other entries kept), every stream written uncompressed and no object
// streams. Nothing when pdf cannot be read or written as a PDF file.
std::optional<QByteArray> CompletaPdf(const QByteArray &pdf, const TInfoDocumento &info);
