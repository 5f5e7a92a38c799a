#pragma once

#include "common/Archivio.h"
#include "common/Blocchi.h"
#include "common/Memoria.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TRigheSchede;

// Where a line builder takes its fields: a record in memory, the current
// record of an archive reader (which then decodes only the fields asked
// for), or a record kept by a list of archive records.
class TFonteCampi
{
public:
    TFonteCampi(const TScheda &scheda) : scheda(&scheda) {}
    TFonteCampi(const TLettoreArchivio &lettore) : lettore(&lettore) {}
    TFonteCampi(const TRigheSchede &righe, qsizetype indice) : righe(&righe), indice(indice) {}
    QString operator[](int campo) const;
    // The same into an existing string, reusing its buffer.
    void Leggi(int campo, QString &valore) const;

private:
    friend class TRigheSchede;
    // Notes the fields asked for and gives blanks.
    explicit TFonteCampi(std::vector<int> &richiesti) : richiesti(&richiesti) {}

    const TScheda *scheda = nullptr;
    const TLettoreArchivio *lettore = nullptr;
    const TRigheSchede *righe = nullptr;
    qsizetype indice = 0;
    std::vector<int> *richiesti = nullptr;
};

// Builds the line of one record. It asks for the same fields whatever
// their contents, so a list can keep just those fields.
using TCostruttoreRiga = std::function<QString(const TFonteCampi &)>;

// The lines of a list, each built when asked for.
class TRigheElenco
{
public:
    virtual ~TRigheElenco() = default;
    virtual qsizetype size() const = 0;
    virtual QString Riga(qsizetype i) const = 0;
    bool isEmpty() const { return size() == 0; }

    // Every line, built now.
    QStringList Testi() const;
    operator QStringList() const { return Testi(); }
};

// Lines given as texts.
class TRigheTesto : public TRigheElenco
{
public:
    explicit TRigheTesto(QStringList righe) : righe(std::move(righe)) {}
    qsizetype size() const override { return righe.size(); }
    QString Riga(qsizetype i) const override { return righe[i]; }

private:
    QStringList righe;
};

// The lines of archive records, in the order they were added. Each record
// is kept as the stored bytes of the fields its line shows (trimmed, not
// decoded); its line is built from them each time it is asked for.
class TRigheSchede : public TRigheElenco
{
public:
    explicit TRigheSchede(TCostruttoreRiga costruisci = {});

    // Keeps the current record of the reader.
    void Aggiungi(const TLettoreArchivio &lettore);

    qsizetype size() const override { return static_cast<qsizetype>(inizi.size()); }
    QString Riga(qsizetype i) const override;

    // A kept field of record i as stored; empty for a field the line does not show.
    QByteArrayView Campo(qsizetype i, int campo) const;

private:
    TCostruttoreRiga costruisci;
    std::vector<int> campi; // the fields the builder asks for
    TBlocchi blocchi;                // per record, each field as its length and its bytes
    TVettoreGrande<const char *> inizi; // where each record starts
};
