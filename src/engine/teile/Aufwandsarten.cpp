// The entries of the expense list and of the burden list summed by kind into the codes that the
// forms show for some kinds, and the burden totals the extraordinary-burdens step reads.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <QString>
#include <initializer_list>

namespace {

// Expense entries of one kind. The kind is compared without the blanks around it, which the
// entry list allowed to creep in; letter case counts.
double Aufwandsart(const clsBerechnung& b, const QString& art)
{
    clsEingabefelder& ef = b.Eingabe();
    double summe = 0.0;
    const clsKeys keys = b.Instanzen(ef.WBKAnrb);
    for (const QString& k : keys.Items()) {
        const vb::Variant key(k);
        if (vb::TextOf(ef.WbkArt.item(key)).trimmed() == art)
            summe += clsBerechnung::V2D(ef.WBKAnrb.item(key));
    }
    return summe;
}

// Burden entries of the given kinds, compared exactly (blanks included).
double Belastungsart(const clsBerechnung& b, std::initializer_list<const char16_t*> arten)
{
    clsEingabefelder& ef = b.Eingabe();
    double summe = 0.0;
    const clsKeys keys = b.Instanzen(ef.ArtDerBelastung);
    for (const QString& k : keys.Items()) {
        const vb::Variant key(k);
        const QString art = vb::TextOf(ef.ArtDerBelastung.item(key));
        for (const char16_t* a : arten) {
            if (art == QStringView(a)) {
                summe += clsBerechnung::V2D(ef.AgBelAufw.item(key));
                break;
            }
        }
    }
    return summe;
}

}  // namespace

// Work equipment together with its depreciation, taken from this engine's own asset list so
// that a second engine (a status-bar total, a test) never reads another object's total.
double clsBerechnung::KZ719()
{
    return Aufwandsart(*this, QStringLiteral("Arbeitsmittel")) + AfAgesamt();
}

double clsBerechnung::KZ720()
{
    return Aufwandsart(*this, QStringLiteral("Fachliteratur und Fachzeitschriften"));
}

double clsBerechnung::KZ721()
{
    return Aufwandsart(*this, QStringLiteral("Reisekosten"));
}

double clsBerechnung::KZ722()
{
    return Aufwandsart(*this, QStringLiteral("Fortbildungsaufwand"));
}

double clsBerechnung::KZ723()
{
    return Aufwandsart(*this, QStringLiteral("Doppelte Haushaltsführung"));
}

double clsBerechnung::KZ730()
{
    return Belastungsart(*this, {u"Krankheitskosten"});
}

double clsBerechnung::KZ731()
{
    return Belastungsart(*this, {u"Begräbniskosten"});
}

double clsBerechnung::KZ732()
{
    return Belastungsart(*this, {u"Kosten für Kinderbetreuung"});
}

double clsBerechnung::KZ733()
{
    return Belastungsart(*this, {u"Kosten für Alters- und Pflegeheim"});
}

double clsBerechnung::KZ734()
{
    return Belastungsart(*this, {u"Kurkosten"});
}

// Nursing-home costs belong to both codes of the form; the burdens with deductible count them
// once, through this one.
double clsBerechnung::KZ735()
{
    return Belastungsart(*this, {u"Kosten für Alters- und Pflegeheim", u"andere außergewöhnliche Belastungen"});
}

double clsBerechnung::KZ472()
{
    clsEingabefelder& ef = Eingabe();
    return V2D(ef.Kep_AGBelmitSB) + KZ730() + KZ731() + KZ734() + KZ735() + Summe(ef.KindAGBeloB);
}

// Every maintenance entry counts, whether its box is ticked or not: the box only opens the entry.
double clsBerechnung::KZ753()
{
    clsEingabefelder& ef = Eingabe();
    double summe = 0.0;
    const clsKeys keys = Instanzen(ef.CheckUnterhaltsleistg);
    for (const QString& k : keys.Items())
        summe += V2D(ef.UnterhaltsleistgBetrag.item(vb::Variant(k)));
    return summe;
}
