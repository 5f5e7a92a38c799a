/*
 * Checks an Italian fiscal code in the shared check form, with a 16-character limit and
 * upper-casing. Verifica tests the length, then the check letter through CheckCF.
 */
#include "validators/CodFisc.h"

#include "common/Testi.h"
#include "validators/Identificativi.h"

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : TfrmValidatore(parent,
                     {QStringLiteral("TfrmCodFisc"), QStringLiteral(" Controllo codice fiscale"),
                      QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                      QStringLiteral("txtCodFisc"), QStringLiteral(":/img/val_codfisc.png"), 16, false,
                      true})
{
}

TfrmValidatore::Verdetto TfrmCodFisc::Verifica(const QString &testo) const
{
    const QString s = MaiuscoleAZ(testo);
    // Only a wrong length keeps the window open; a wrong check letter shows its warning and closes
    // it.
    if (s.size() != 16)
        return {Messaggi::Tipo::Avviso,
                QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                               "alfanumerici."),
                false};
    if (CheckCF(s))
        return {Messaggi::Tipo::Informazione, QStringLiteral("Il codice fiscale digitato è VALIDO.")};
    return {Messaggi::Tipo::Avviso, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.")};
}
