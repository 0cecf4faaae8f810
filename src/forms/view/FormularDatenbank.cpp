/*
 * Reads one form definition from an SQLite file opened read-only: the form's row in Formulare, its
 * page list from SpeicherOrt, each page's description from Seitenbild and Seitenelement, and its
 * boxes from Felder. Any problem (a missing file, table or column, a Null where a value is
 * required, a text that is no number, a value outside its range) is raised through Wirf. Lade
 * catches it as vb::VbError, copies number and text into Fehler and drops the half-filled
 * definition. Verbindung owns one named connection per load and removes it in its destructor, also
 * while an error unwinds. Each query finds its column positions once through Spalten and then
 * reads values by position.
 */
#include "FormularDatenbank.h"

#include "Conversion.h"
#include "VbError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <cmath>
#include <limits>

namespace formulardb {

namespace {

// Error numbers of the database layer the program was written against.
constexpr int kDateiFehlt = 3024;
constexpr int kTabelleFehlt = 3078;
constexpr int kSpalteFehlt = 3265;
constexpr int kAbfrageFehler = 3001;

// Declared noreturn, so callers such as Ausrichtung and ElementArt may end on it without returning
// a value.
[[noreturn]] void Wirf(int nummer, const QString& text)
{
    vb::Raise(nummer, text);
}

// One read-only connection for the duration of one load.
class Verbindung {
public:
    explicit Verbindung(const QString& pfad)
    {
        // QSqlDatabase keeps connections by name for the whole process, so each load takes a fresh
        // number. Two loads under one name would replace each other's connection.
        static std::atomic<int> zaehler{0};
        name_ = QStringLiteral("mfaurrlo-%1").arg(++zaehler);
        // Checked before opening, so a missing file gets error 3024 with its path in native
        // separators.
        if (!QFileInfo(pfad).isFile())
            Wirf(kDateiFehlt, QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(pfad)));
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(pfad);
        // The load only reads, so the file is opened without write access.
        db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db_.open())
            Wirf(kDateiFehlt, QStringLiteral("Die Datei \"%1\" lässt sich nicht öffnen: %2")
                                  .arg(QDir::toNativeSeparators(pfad), db_.lastError().text()));
    }
    // The handle is dropped before removeDatabase because Qt keeps a connection in use while any
    // QSqlDatabase still refers to it. The QSqlQuery objects from Abfrage must be gone before this
    // runs; in Lade they are locals of Lesen, which returns first.
    ~Verbindung()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    // Runs a statement with its bound values; a table that is missing or any other failure of
    // the statement is an error of the load.
    QSqlQuery Abfrage(const QString& tabelle, const QString& sql, const QVariantList& werte)
    {
        // The table list is checked first, so a missing table is reported as 3078 with its name
        // instead of as a generic prepare error.
        if (!db_.tables().contains(tabelle))
            Wirf(kTabelleFehlt, QStringLiteral("Die Tabelle \"%1\" fehlt in der Formulardatenbank.").arg(tabelle));
        QSqlQuery q(db_);
        // Each result is walked once with next(), so the rows need not be kept for scrolling back.
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            Wirf(kAbfrageFehler, QStringLiteral("%1: %2").arg(tabelle, q.lastError().text()));
        for (const QVariant& w : werte)
            q.addBindValue(w);
        if (!q.exec())
            Wirf(kAbfrageFehler, QStringLiteral("%1: %2").arg(tabelle, q.lastError().text()));
        return q;
    }

private:
    QString name_;
    QSqlDatabase db_;
};

// The positions of the columns a table must have, in the order asked.
std::vector<int> Spalten(const QSqlQuery& q, const QString& tabelle, const QStringList& namen)
{
    // This runs right after exec and before the first next(), so a missing column is an error even
    // when no row matches.
    const QSqlRecord r = q.record();
    std::vector<int> pos;
    for (const QString& n : namen) {
        const int i = r.indexOf(n);
        if (i < 0)
            Wirf(kSpalteFehlt, QStringLiteral("Die Spalte \"%1\" fehlt in der Tabelle \"%2\".").arg(n, tabelle));
        pos.push_back(i);
    }
    return pos;
}

// Builds the location text for messages, for example "Felder, Zeile 4, Spalte Breite".
QString Wo(const QString& tabelle, int zeile, const QString& spalte)
{
    return QStringLiteral("%1, Zeile %2, Spalte %3").arg(tabelle).arg(zeile).arg(spalte);
}

QString NullToEmpty(const QVariant& v)
{
    // Null becomes an empty text, so callers never see a Null value.
    return v.isNull() ? QString() : v.toString();
}

// A number column as a 32-bit whole number: Null gives 0, a fraction goes to the nearest whole
// number (a half to the even one), a text that is no number is an error.
std::int32_t NullToZeroLong(const QVariant& v, const QString& wo)
{
    if (v.isNull())
        return 0;
    double d = 0;
    bool ok = false;
    // Stored numbers convert directly; anything else, such as a number kept as text, goes through
    // vb::ParseNumber, and a text it cannot read is a type mismatch.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        d = v.toDouble(&ok);
        break;
    default: {
        const std::optional<double> n = vb::ParseNumber(v.toString());
        ok = n.has_value();
        d = n.value_or(0);
    }
    }
    if (!ok)
        Wirf(vb::ErrTypeMismatch, vb::ErrorText(vb::ErrTypeMismatch) + QStringLiteral(" (") + wo + QStringLiteral(")"));
    // nearbyint uses the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(d);
    // The range is checked before the cast, because converting a double outside the int32 range is
    // undefined behaviour.
    if (r < -2147483648.0 || r > 2147483647.0)
        Wirf(vb::ErrOverflow, vb::ErrorText(vb::ErrOverflow) + QStringLiteral(" (") + wo + QStringLiteral(")"));
    return static_cast<std::int32_t>(r);
}

// The sane ranges of what a form's page holds, in twips and points: a page of the size of the
// largest paper a printer takes, a box of no more characters than any field of the program
// gives. A damaged value beyond them froze the forms window in a loop over 2^31 cells, and
// products of two such values overflowed the renderer's numbers.
constexpr std::int32_t kSeitenmass = 32'767;
constexpr std::int32_t kMaxLaenge = 1'000;
constexpr std::int32_t kMaxSchrift = 72;
constexpr std::int32_t kMaxLinie = 1'000;
constexpr std::int32_t kMaxGrau = 255;
constexpr std::int32_t kMaxSeiten = 99;

// Both bounds are inclusive, and the value is returned unchanged so a read can be wrapped in it:
// 32767 passes against kSeitenmass, while 32768 raises 3001.
std::int32_t ImBereich(std::int32_t wert, std::int32_t min, std::int32_t max, const QString& wo)
{
    if (wert < min || wert > max)
        Wirf(kAbfrageFehler, QStringLiteral("Der Wert %1 liegt nicht zwischen %2 und %3 (%4)").arg(wert).arg(min).arg(max).arg(wo));
    return wert;
}

// Any nonzero number is true, for example -1 or 2. A text that is no number raises as in
// NullToZeroLong.
bool NullToFalse(const QVariant& v, const QString& wo)
{
    if (v.isNull())
        return false;
    return NullToZeroLong(v, wo) != 0;
}

[[noreturn]] void NullFehler(const QString& wo)
{
    Wirf(vb::ErrInvalidUseOfNull, QStringLiteral("Unzulässige Verwendung von Null (") + wo + QStringLiteral(")"));
}

// The match is exact and case-sensitive: Null or empty means left, and "Links" raises.
Qt::Alignment Ausrichtung(const QString& text, const QString& wo)
{
    if (text.isEmpty() || text == QLatin1String("links"))
        return Qt::AlignLeft;
    if (text == QLatin1String("rechts"))
        return Qt::AlignRight;
    if (text == QLatin1String("mitte"))
        return Qt::AlignHCenter;
    Wirf(kAbfrageFehler, QStringLiteral("Unbekannte Ausrichtung \"%1\" (%2)").arg(text, wo));
}

// No kind is assumed: a Null Art reads as empty text, matches none of the four and raises.
Seitenelement::Art ElementArt(const QString& text, const QString& wo)
{
    if (text == QLatin1String("Linie"))
        return Seitenelement::Art::Linie;
    if (text == QLatin1String("Rahmen"))
        return Seitenelement::Art::Rahmen;
    if (text == QLatin1String("Flaeche"))
        return Seitenelement::Art::Flaeche;
    if (text == QLatin1String("Text"))
        return Seitenelement::Art::Text;
    Wirf(kAbfrageFehler, QStringLiteral("Unbekannte Art \"%1\" (%2)").arg(text, wo));
}

// The description of one page; nothing when the database has none of that name.
std::optional<Seitenbeschreibung> SeiteLesen(Verbindung& db, const QString& name)
{
    // Only the first row with the name is used, which is why messages name row 1.
    QSqlQuery kopf = db.Abfrage(QStringLiteral("Seitenbild"),
                                QStringLiteral("SELECT * FROM Seitenbild WHERE Name = ?"), {name});
    const std::vector<int> ks = Spalten(kopf, QStringLiteral("Seitenbild"),
                                        {QStringLiteral("Breite"), QStringLiteral("Hoehe")});
    // A missing description is not an error here; Lesen replaces it with a blank A4.
    if (!kopf.next())
        return std::nullopt;
    Seitenbeschreibung s;
    s.name = name;
    s.vorhanden = true;
    const QString kw = Wo(QStringLiteral("Seitenbild"), 1, QStringLiteral("Breite"));
    // ImBereich lets 0 through, so a Null or zero size reads as 0 and ends in the "keine Größe"
    // error below.
    s.breite = ImBereich(NullToZeroLong(kopf.value(ks[0]), kw), 0, kSeitenmass, kw);
    const QString kh = Wo(QStringLiteral("Seitenbild"), 1, QStringLiteral("Hoehe"));
    s.hoehe = ImBereich(NullToZeroLong(kopf.value(ks[1]), kh), 0, kSeitenmass, kh);
    // A page needs a size: the fit zooms divide by it.
    if (s.breite <= 0 || s.hoehe <= 0)
        Wirf(vb::ErrInvalidCall, QStringLiteral("Seitenbild \"%1\" hat keine Größe").arg(name));

    const QString t = QStringLiteral("Seitenelement");
    QSqlQuery q = db.Abfrage(t, QStringLiteral("SELECT * FROM Seitenelement WHERE Seitenbild = ? ORDER BY Nr"), {name});
    const QStringList namen{QStringLiteral("Nr"), QStringLiteral("Art"), QStringLiteral("x"), QStringLiteral("Y"),
                            QStringLiteral("Breite"), QStringLiteral("Hoehe"), QStringLiteral("Text"),
                            QStringLiteral("Schriftgroesse"), QStringLiteral("Fett"), QStringLiteral("Ausrichtung"),
                            QStringLiteral("Linienstaerke"), QStringLiteral("Grauwert")};
    const std::vector<int> c = Spalten(q, t, namen);
    while (q.next()) {
        // Nr only names the element in messages (the SQL already orders by it), so an error in Nr
        // itself is reported as row 0.
        const int nr = NullToZeroLong(q.value(c[0]), Wo(t, 0, namen[0]));
        const QString wo = QStringLiteral("%1 \"%2\" Nr %3").arg(t, name).arg(nr);
        Seitenelement e;
        e.art = ElementArt(NullToEmpty(q.value(c[1])), wo);
        // Reads column i of the current row, checks it against [min, max] and names the page and
        // Nr in any message.
        const auto zahl = [&](int i, std::int32_t min, std::int32_t max) {
            const QString spalte = wo + QStringLiteral(", Spalte ") + namen[i];
            return ImBereich(NullToZeroLong(q.value(c[static_cast<std::size_t>(i)]), spalte), min, max, spalte);
        };
        // A line may run up or left from its point: its width and height may be negative.
        e.x = zahl(2, 0, kSeitenmass);
        e.y = zahl(3, 0, kSeitenmass);
        e.breite = zahl(4, -kSeitenmass, kSeitenmass);
        e.hoehe = zahl(5, -kSeitenmass, kSeitenmass);
        e.text = NullToEmpty(q.value(c[6]));
        // A Null font size keeps the element's default of 8. The test !(x > 0) also rejects NaN.
        if (!q.value(c[7]).isNull()) {
            bool ok = false;
            e.schriftgroesse = q.value(c[7]).toDouble(&ok);
            if (!ok || !(e.schriftgroesse > 0) || e.schriftgroesse > kMaxSchrift)
                Wirf(vb::ErrTypeMismatch, vb::ErrorText(vb::ErrTypeMismatch) + QStringLiteral(" (") + wo
                                              + QStringLiteral(", Spalte Schriftgroesse)"));
        }
        e.fett = NullToFalse(q.value(c[8]), wo);
        e.ausrichtung = Ausrichtung(NullToEmpty(q.value(c[9])), wo);
        // A Null line width keeps the element's default of 15.
        if (!q.value(c[10]).isNull())
            e.linienstaerke = zahl(10, 0, kMaxLinie);
        e.grauwert = zahl(11, 0, kMaxGrau);
        s.elemente.push_back(std::move(e));
    }
    return s;
}

// Fills d in four steps whose order matters: the form row, the page names, the page descriptions
// (which need those names) and the boxes. Both queries that select by form bind the same code and
// year.
void Lesen(Verbindung& db, FormularDefinition& d, int jahr)
{
    const QVariantList sel{d.Kuerzel, jahr};

    // The form's row: only the first one found counts.
    {
        QSqlQuery q = db.Abfrage(QStringLiteral("Formulare"),
                                 QStringLiteral("SELECT * FROM Formulare WHERE FormularKuerzel = ? AND Jahr = ?"), sel);
        const std::vector<int> c = Spalten(q, QStringLiteral("Formulare"), {QStringLiteral("Anz_Seiten")});
        // No row for this code and year raises number 0 with an empty text, the "no page" case the
        // caller logs.
        if (!q.next()) {
            modDaten::ErrorLog.AddToLog(QStringLiteral("Fehler in GetFormularMDB: Formular hat 0 Seiten!"));
            Wirf(0, QString());
        }
        // Unlike the other number columns, Null here is an error, not 0.
        if (q.value(c[0]).isNull())
            NullFehler(Wo(QStringLiteral("Formulare"), 1, QStringLiteral("Anz_Seiten")));
        const QString wo = Wo(QStringLiteral("Formulare"), 1, QStringLiteral("Anz_Seiten"));
        // Stored only; the pages offered come from SpeicherOrt, not from this count.
        d.AnzSeiten = ImBereich(NullToZeroLong(q.value(c[0]), wo), 0, kMaxSeiten, wo);
    }

    // The pages in Seite order.
    {
        const QString t = QStringLiteral("SpeicherOrt");
        QSqlQuery q = db.Abfrage(
            t, QStringLiteral("SELECT * FROM SpeicherOrt WHERE FormularKuerzel = ? AND Jahr = ? ORDER BY Seite, rowid"), sel);
        const std::vector<int> c = Spalten(q, t, {QStringLiteral("Seite"), QStringLiteral("SpeicherOrt")});
        int zeile = 0;
        while (q.next()) {
            ++zeile;
            if (q.value(c[1]).isNull())
                NullFehler(Wo(t, zeile, QStringLiteral("SpeicherOrt")));
            d.SeitenBilder.append(q.value(c[1]).toString());
        }
        // An empty page list raises the same "0 Seiten" error as a missing form row.
        if (zeile == 0) {
            modDaten::ErrorLog.AddToLog(QStringLiteral("Fehler in GetFormularMDB: Formular hat 0 Seiten!"));
            Wirf(0, QString());
        }
    }

    // The descriptions of the pages; a missing one leaves a blank A4 and a log line.
    for (int k = 1; k <= d.AnzahlSeitenbilder(); ++k) {
        std::optional<Seitenbeschreibung> s = SeiteLesen(db, d.SeitenBilder[k]);
        if (!s) {
            modDaten::ErrorLog.AddToLog(
                QStringLiteral("Error in frmFormulare.ImgSeitePictureLoadPicture: 53 - Seitenbild \"%1\" nicht gefunden")
                    .arg(d.SeitenBilder[k]));
            // The default keeps the A4 size and leaves vorhanden false; only the name is carried
            // over.
            s = Seitenbeschreibung{};
            s->name = d.SeitenBilder[k];
        }
        d.Seiten.push_back(std::move(*s));
    }

    // The boxes in Tab_Reihenfolge order; equal places keep the order of the rows.
    const QString t = QStringLiteral("Felder");
    QSqlQuery q = db.Abfrage(
        t, QStringLiteral("SELECT * FROM Felder WHERE FormularKuerzel = ? AND Jahr = ? ORDER BY Tab_Reihenfolge, rowid"), sel);
    const QStringList namen{QStringLiteral("FeldName"),  QStringLiteral("FeldTyp"),
                            QStringLiteral("x"),         QStringLiteral("Y"),
                            QStringLiteral("Breite"),    QStringLiteral("Hoehe"),
                            QStringLiteral("Seite"),     QStringLiteral("Nullwert_moeglich"),
                            QStringLiteral("Wert_ist"),  QStringLiteral("Anzeigen_Wenn"),
                            QStringLiteral("Optionsgruppe"), QStringLiteral("Format"),
                            QStringLiteral("Tab_Reihenfolge"), QStringLiteral("Standardwert"),
                            QStringLiteral("maxLaenge"), QStringLiteral("Schriftgroesse")};
    const std::vector<int> c = Spalten(q, t, namen);
    // k counts rows from 1, which is also each box's index in the per-field arrays, because every
    // array starts with its entry 0.
    int k = 0;
    while (q.next()) {
        ++k;
        // Without bounds the full int32 range applies, so only NullToZeroLong's overflow check
        // limits the column (used for Tab_Reihenfolge).
        auto zahl = [&](int i, std::int32_t min = std::numeric_limits<std::int32_t>::min(),
                        std::int32_t max = std::numeric_limits<std::int32_t>::max()) {
            return ImBereich(NullToZeroLong(q.value(c[i]), Wo(t, k, namen[i])), min, max, Wo(t, k, namen[i]));
        };
        // Every per-field array gets exactly one entry per row, keeping all of them the same
        // length. A new column must be appended here too.
        d.FeldName.append(NullToEmpty(q.value(c[0])));
        d.FeldTyp.append(NullToEmpty(q.value(c[1])));
        d.X.push_back(zahl(2, 0, kSeitenmass));
        d.Y.push_back(zahl(3, 0, kSeitenmass));
        d.Breite.push_back(zahl(4, 0, kSeitenmass));
        d.Hoehe.push_back(zahl(5, 0, kSeitenmass));
        // The page number is only range-checked; it is not compared with the number of pages read.
        d.Seite.push_back(zahl(6, 0, kMaxSeiten));
        d.NullwertMoeglich.push_back(NullToFalse(q.value(c[7]), Wo(t, k, namen[7])));
        d.WertIst.append(NullToEmpty(q.value(c[8])));
        d.AnzeigenWenn.append(NullToEmpty(q.value(c[9])));
        d.Optionsgruppe.append(NullToEmpty(q.value(c[10])));
        d.Format.append(NullToEmpty(q.value(c[11])));
        d.TabReihenfolge.push_back(zahl(12));
        d.Standardwert.append(NullToEmpty(q.value(c[13])));
        d.MaxLaenge.push_back(zahl(14, 0, kMaxLaenge));
        const std::int32_t groesse = zahl(15, 0, kMaxSchrift);
        // Null or 0 both read as 0 and become the default size 10.
        d.Schriftgroesse.push_back(groesse == 0 ? 10 : groesse);
    }
}

}  // namespace

QString Pfad()
{
    return QDir(modMain::ProgramFolder()).filePath(QString::fromLatin1(kFileName));
}

// d is filled locally and returned only after the whole read, so a failure leaves the caller's
// definition untouched. A number without code (anything but 1 to 3) raises before the file is
// opened. The Verbindung lives inside try, so its destructor runs while an error unwinds.
std::optional<FormularDefinition> Lade(const QString& pfad, long nummer, int subForm, int jahr, Fehler& fehler)
{
    FormularDefinition d;
    d.FormularNr = nummer;
    d.SubForm = subForm;
    d.Kuerzel = formularnummern::Kuerzel(nummer);
    try {
        if (d.Kuerzel.isEmpty())
            Wirf(vb::ErrInvalidCall, QStringLiteral("Formular %1 gibt es nicht").arg(nummer));
        Verbindung db(pfad);
        Lesen(db, d, jahr);
    } catch (const vb::VbError& e) {
        fehler.nummer = e.number();
        fehler.text = e.description();
        return std::nullopt;
    }
    return d;
}

}  // namespace formulardb
