#pragma once

#include "validators/Validatore.h"

#include <memory>

// The identifiers a card can have checked, one per check button.
enum class Identificativo { PartitaIva, CodiceFiscale, Carta, Iban };

// The check window for a card field's text, owned by the card and holding
// the text trimmed. A fiscal code made only of digits is a company's: it is
// checked as a VAT number.
std::unique_ptr<TfrmValidatore> CreaValidatore(QWidget *scheda, Identificativo tipo,
                                               const QString &testo);

// A card's check button: the check window for the field's text, shown
// modally and destroyed when it closes. Nothing comes back to the card.
void ApriValidatore(QWidget *scheda, Identificativo tipo, const QString &testo);

// The hint the card's status line shows over that check button.
QString SuggerimentoValidatore(Identificativo tipo);
