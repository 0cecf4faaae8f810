#include "MaskLoader.h"

#include "BescheidAusdruck.h"
#include "Conversion.h"
#include "JahresParameter.h"
#include "MaskDatabase.h"
#include "MaskDirectory.h"
#include "MaskErrors.h"
#include "MaskKeys.h"
#include "MaskTableDirectory.h"
#include "MaskTexts.h"
#include "Prompt.h"
#include "RuleTables.h"
#include "VbError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QVariant>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxZeilen = std::numeric_limits<std::int16_t>::max();
// The longest text of a column the program ships is a few hundred characters. A text far beyond
// that is a damaged database; loading texts of many megabytes took gigabytes of memory.
constexpr qsizetype kMaxTextLaenge = 4000;

// The columns the loader reads, per table, as the mask database defines them. They are checked
// before the first query: a column missing from a WHERE or ORDER BY clause would be taken for a
// text literal by SQLite and select nothing or everything without a word.
struct TabellenSpalten {
    const char* tabelle;
    std::initializer_list<const char*> spalten;
};
const TabellenSpalten kSpalten[] = {
    {"Explorerliste",
     {"Index", "Name", "Caption", "Visible", "Lohnsteuer", "Reihenfolge", "Level", "Parent", "HelpNr", "Multiple",
      "KindofMultipe", "MultipleMultiple", "MultipleMax", "MultipleCountVariable", "Grafik", "MultipleCountCaption"}},
    {"Controls",
     {"Maske", "TabIndex", "ControlType", "ValidationType", "EVisible", "LVisible", "GlobalVar", "Waehrung",
      "NurWerteAusListe", "CLeft", "CTop", "CWidth", "CHeight", "HELPNRC", "BubbleSize", "MaxLength", "Combo",
      "SignCheck", "Min", "Max", "LabelLeft", "ControlLabel", "Variable", "Vorgabe", "BubbleHelp", "Bezeichnung",
      "FieldName", "WriteTextToField", "Container", "ContainerX", "ContainerY", "WertFormel"}},
    {"ComboBezeichnung", {"NR", "Bezeichnung"}},
    {"Combo", {"ID", "ItemData", "Text", "Text1"}},
    {"MaskeSichtbar", {"MName", "MNameChkbox", "ChkboxName"}},
    {"FelderAktivSichtbar", {"AufMaske", "IstFeld", "AktivSichtbar", "WennAufMaske", "DasFeld", "Wert", "OderID"}},
    {"Bescheid",
     {"ID", "Ausgeben", "text", "Spalte1", "Formatierung1", "Spalte2", "Formatierung2", "Spalte3", "Formatierung3",
      "Anzeigen wenn", "Format", "Einrueckung", "Fett", "Überstreichen1", "Überstreichen2", "Überstreichen3",
      "SeitenUmbruch"}},
    {"Anfangszustand", {"Maske", "Art", "Name", "Wert", "ErsteInstanz", "WeitereInstanz"}},
};


[[noreturn]] void Fehler(const QString& text)
{
    vb::Raise(masks::ErrMaskDatabase, text);
}

// A row of Controls in a message: its record and the mask it belongs to.
QString ControlAngabe(const QString& zeile, const QString& maske)
{
    return QStringLiteral("%1 (Maske %2)").arg(zeile, maske);
}

// The column numbers of a query's columns by name, looked up once per query instead of once per
// cell (a query's record is built anew at every call). The query's statement stays the same for
// all its rows, and so do its columns. A row's columns are read in the same order in every row,
// so the search begins after the column found last: the next one is found at its first try, where
// a search from the start compared half the row's names at every cell.
class Spalten {
public:
    explicit Spalten(const QSqlQuery& query) : query_(query) {}
    int Index(const char* column)
    {
        const std::size_t n = index_.size();
        for (std::size_t k = 0, j = naechste_; k < n; ++k, ++j) {
            if (j >= n)
                j = 0;
            if (index_[j].first == column) {
                naechste_ = j + 1;
                return index_[j].second;
            }
        }
        if (!record_)
            record_ = query_.record();
        const int index = record_->indexOf(QString::fromUtf8(column));
        index_.emplace_back(column, index);
        naechste_ = index_.size();
        return index;
    }
    const QSqlQuery& Query() const { return query_; }

private:
    const QSqlQuery& query_;
    std::optional<QSqlRecord> record_;
    std::vector<std::pair<const char*, int>> index_;
    std::size_t naechste_ = 0;
};

QString Zeilenangabe(Spalten& s);

// One row of a query, read column by column with the conversions of the mask definitions. Every
// failure names the table, the row (and the mask of a control) and the column; the row's text is
// made only for a message, not for each of the thousands of rows that load without one.
class Zeile {
public:
    Zeile(const QSqlQuery& query, Spalten& spalten, QString table, QString maske = QString())
        : query_(query), spalten_(spalten), table_(std::move(table)), maske_(std::move(maske))
    {
    }

    QVariant Wert(const char* column) const
    {
        const int i = spalten_.Index(column);
        if (i < 0)
            Fehler(QStringLiteral("Der Tabelle %1 fehlt die Spalte %2.").arg(table_, QString::fromUtf8(column)));
        return query_.value(i);
    }

    QString Text(const char* column) const
    {
        const QVariant v = Wert(column);
        if (v.isNull())
            Problem(column, QStringLiteral("Wert fehlt"));
        return AlsText(v, column);
    }
    QString TextNz(const char* column) const
    {
        const QVariant v = Wert(column);
        return v.isNull() ? QString() : AlsText(v, column);
    }
    // The text, or nothing for a Null, from one read of the cell.
    std::optional<QString> TextOderNull(const char* column) const
    {
        const QVariant v = Wert(column);
        return v.isNull() ? std::nullopt : std::optional<QString>(AlsText(v, column));
    }
    bool IsNull(const char* column) const { return Wert(column).isNull(); }

    bool Bool(const char* column) const
    {
        const QVariant v = Wert(column);
        if (v.isNull())
            Problem(column, QStringLiteral("Wert fehlt"));
        return AlsBool(v, column);
    }
    bool BoolNz(const char* column) const
    {
        const QVariant v = Wert(column);
        return !v.isNull() && AlsBool(v, column);
    }

    std::int16_t Int(const char* column) const
    {
        return static_cast<std::int16_t>(Ganzzahl(column, true, std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max()));
    }
    std::int16_t IntNz(const char* column, bool* istNull = nullptr) const
    {
        return static_cast<std::int16_t>(Ganzzahl(column, false, std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max(), istNull));
    }
    std::int32_t Long(const char* column) const
    {
        return static_cast<std::int32_t>(Ganzzahl(column, true, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
    }
    std::int32_t LongNz(const char* column) const
    {
        return static_cast<std::int32_t>(Ganzzahl(column, false, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
    }
    // A number as stored (Null gives the Integer 0).
    vb::Variant ZahlNz(const char* column) const
    {
        const QVariant v = Wert(column);
        if (v.isNull())
            return vb::Variant::Integer(0);
        bool ok = false;
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
            const qlonglong n = v.toLongLong();
            if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
                return vb::Variant::Long(static_cast<std::int32_t>(n));
            return vb::Variant(static_cast<double>(n));
        }
        const double d = v.typeId() == QMetaType::Double ? v.toDouble(&ok) : 0.0;
        if (!ok || !std::isfinite(d))
            Problem(column, QStringLiteral("keine Zahl: ") + v.toString());
        return vb::Variant(d);
    }

    [[noreturn]] void Problem(const char* column, const QString& what) const
    {
        Fehler(QStringLiteral("Tabelle %1, %2, Spalte %3: %4").arg(table_, Angabe(), QString::fromUtf8(column), what));
    }
    [[noreturn]] void Problem(const QString& what) const
    {
        Fehler(QStringLiteral("Tabelle %1, %2: %3").arg(table_, Angabe(), what));
    }

private:
    QString AlsText(const QVariant& v, const char* column) const
    {
        if (v.typeId() == QMetaType::QByteArray)
            Problem(column, QStringLiteral("kein Text"));
        if (v.typeId() == QMetaType::Double)
            return vb::CStr(vb::Variant(v.toDouble()));
        QString text = v.toString();
        if (text.size() > kMaxTextLaenge)
            Problem(column, QStringLiteral("Text zu lang (%1 Zeichen, höchstens %2)").arg(text.size()).arg(kMaxTextLaenge));
        return text;
    }

    bool AlsBool(const QVariant& v, const char* column) const
    {
        // Yes/No columns hold 0 and 1 (-1 as well, the old True).
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
            const qlonglong n = v.toLongLong();
            if (n == 0 || n == 1 || n == -1)
                return n != 0;
        }
        Problem(column, QStringLiteral("kein Ja/Nein-Wert: ") + v.toString());
    }

    qlonglong Ganzzahl(const char* column, bool required, qlonglong min, qlonglong max,
                       bool* istNull = nullptr) const
    {
        const QVariant v = Wert(column);
        if (istNull != nullptr)
            *istNull = v.isNull();
        if (v.isNull()) {
            if (required)
                Problem(column, QStringLiteral("Wert fehlt"));
            return 0;
        }
        qlonglong n = 0;
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
            n = v.toLongLong();
        } else if (v.typeId() == QMetaType::Double && std::isfinite(v.toDouble())
                   && v.toDouble() == std::trunc(v.toDouble()) && std::abs(v.toDouble()) < 1e15) {
            n = static_cast<qlonglong>(v.toDouble());
        } else {
            Problem(column, QStringLiteral("keine ganze Zahl: ") + v.toString());
        }
        if (n < min || n > max)
            Problem(column, QStringLiteral("Zahl zu groß: ") + QString::number(n));
        return n;
    }

    QString Angabe() const
    {
        const QString zeile = Zeilenangabe(spalten_);
        return maske_.isEmpty() ? zeile : ControlAngabe(zeile, maske_);
    }

    const QSqlQuery& query_;
    Spalten& spalten_;
    QString table_;
    QString maske_;
};

QString Zeilenangabe(Spalten& s)
{
    return QStringLiteral("Datensatz ") + s.Query().value(s.Index("_zeile")).toString();
}

void Ausfuehren(QSqlQuery& q, const QString& table)
{
    if (!q.exec())
        Fehler(QStringLiteral("Die Tabelle %1 lässt sich nicht lesen: %2").arg(table, q.lastError().text()));
}

// Names the first column the loader reads that the query of all the table's columns lacks.
void SpaltenPruefen(const QSqlQuery& q, const QString& table)
{
    const QSqlRecord record = q.record();
    for (const TabellenSpalten& t : kSpalten) {
        if (table != QLatin1String(t.tabelle))
            continue;
        for (const char* spalte : t.spalten)
            if (record.indexOf(QString::fromUtf8(spalte)) < 0)
                Fehler(QStringLiteral("Der Tabelle %1 fehlt die Spalte %2.").arg(table, QString::fromUtf8(spalte)));
    }
}

// Every table is read once, with the columns the loader reads and no others: the driver makes a
// value of every cell of a row, used or not. The names stand in brackets, which SQLite takes for
// names only (a missing name in double quotes would be read as a text), so a missing column fails
// the statement; only then is the table looked at once more, to name what is missing.
QString Abfrage(const char* table, const char* order)
{
    QString sql = QStringLiteral("SELECT rowid AS _zeile");
    for (const TabellenSpalten& t : kSpalten) {
        if (qstrcmp(t.tabelle, table) != 0)
            continue;
        for (const char* spalte : t.spalten)
            sql += QStringLiteral(", [") + QString::fromUtf8(spalte) + QLatin1Char(']');
    }
    return sql + QStringLiteral(" FROM [") + QString::fromUtf8(table) + QStringLiteral("] ORDER BY ")
           + QString::fromUtf8(order);
}

void Ausfuehren(QSqlQuery& q, const char* tabelle, const char* order)
{
    const QString table = QString::fromUtf8(tabelle);
    if (!q.prepare(Abfrage(tabelle, order))) {
        const QString problem = q.lastError().text();
        if (q.exec(QStringLiteral("SELECT * FROM [%1] LIMIT 0").arg(table)))
            SpaltenPruefen(q, table);
        Fehler(QStringLiteral("Die Tabelle %1 lässt sich nicht lesen: %2").arg(table, problem));
    }
    Ausfuehren(q, table);
}

void ZeilenZaehlen(int& n, const QString& table)
{
    if (++n > kMaxZeilen)
        Fehler(QStringLiteral("Die Tabelle %1 hat mehr als %2 Zeilen.").arg(table).arg(kMaxZeilen));
}

// The tax-adviser masks are loaded but never get a node at start.
bool IstBeratermaske(const QString& name)
{
    static const QSet<QString> names{QStringLiteral("Sonstiges"), QStringLiteral("UVertret"),
                                     QStringLiteral("K1Sonstiges"), QStringLiteral("E6Sonst")};
    return names.contains(name);
}

class Lader {
public:
    explicit Lader(MaskDatabase& database) : db_(database.db()) {}

    MaskDefinitionen Lies()
    {
        LiesMasken();
        LiesRegeltabelle("MaskeSichtbar", d_.maskeSichtbar,
                         {{"MName", masks::MName}, {"MNameChkbox", masks::MNameChkbox}, {"ChkboxName", masks::ChkboxName}});
        LiesRegeltabelle("FelderAktivSichtbar", d_.felderAktivSichtbar,
                         {{"AufMaske", masks::AufMaske},
                          {"IstFeld", masks::IstFeld},
                          {"AktivSichtbar", masks::AktivSichtbar},
                          {"WennAufMaske", masks::WennAufMaske},
                          {"DasFeld", masks::DasFeld},
                          {"Wert", masks::Wert},
                          {"OderID", masks::OderID, true}});
        masks::SortiereFelderAktivSichtbar(d_.felderAktivSichtbar);
        LiesBescheid();
        LiesAnfangszustaende();
        // An emptied rule table loads as a database without those rules: the masks they switch
        // on never show, the notice is blank, new instances start unlocked. The program needs a
        // row in each. (The field-state rules may be empty: nothing evaluates them.)
        const std::pair<const char*, bool> leer[] = {
            {"MaskeSichtbar", d_.maskeSichtbar.Count() == 0},
            {"Bescheid", d_.bescheidZeilen.empty()},
            {"Anfangszustand", d_.anfangszustaende.empty()},
            {"Combo", d_.comboListe.size() <= 1},
            {"ComboBezeichnung", d_.comboBezeichnungen.size() <= 1},
        };
        for (const auto& [tabelle, istLeer] : leer)
            if (istLeer)
                Fehler(QStringLiteral("Die Tabelle %1 ist leer.").arg(QString::fromUtf8(tabelle)));
        return std::move(d_);
    }

private:
    void LiesMasken()
    {
        QSqlQuery q(db_);
        Spalten sq(q);
        q.setForwardOnly(true);
        Ausfuehren(q, "Explorerliste", "[Index], rowid");
        struct Maske {
            std::int32_t index;
            bool parentNull;
            QString zeile;
        };
        std::vector<Maske> masken;
        QHash<QString, QString> namen;   // name → row, to name both rows of a duplicate
        int n = 0;
        while (q.next()) {
            ZeilenZaehlen(n, QStringLiteral("Explorerliste"));
            const Zeile z(q, sq, QStringLiteral("Explorerliste"));
            BaumKnoten r;
            r.Caption = z.Text("Caption");
            r.Name = z.Text("Name");
            r.Visible = z.Bool("Visible");
            r.Lohnsteuer = z.Bool("Lohnsteuer");
            r.Reihenfolge = z.Int("Reihenfolge");
            r.Level = z.Int("Level");
            r.Parent = z.TextNz("Parent");
            r.HelpNr = z.LongNz("HelpNr");
            r.Multiple = z.Bool("Multiple");
            r.KindofMultipe = z.Bool("KindofMultipe");
            r.MultipleMultiple = z.Bool("MultipleMultiple");
            r.MultipleMax = z.Int("MultipleMax");
            r.MultipleCountVariable = z.TextNz("MultipleCountVariable");
            r.Grafik = z.TextNz("Grafik");
            r.MultipleCountCaption = z.TextNz("MultipleCountCaption");
            const std::int32_t index = z.Long("Index");

            // Instance keys add "|" and a number to a mask's name, so a name of the mask
            // database must be a plain, unique name.
            if (r.Name.isEmpty())
                z.Problem("Name", QStringLiteral("leerer Maskenname"));
            if (r.Name.contains(QLatin1Char('|')))
                z.Problem("Name", QStringLiteral("ein Maskenname darf kein \"|\" enthalten: ") + r.Name);
            // A repeatable mask without a positive limit would let the add command and the
            // open take instances without end, or none at all.
            if ((r.Multiple || r.MultipleMultiple) && r.MultipleMax <= 0)
                z.Problem("MultipleMax", QStringLiteral("die wiederholbare Maske \"%1\" braucht eine Höchstzahl von "
                                                        "mindestens 1, nicht %2")
                                             .arg(r.Name)
                                             .arg(r.MultipleMax));
            // One look-up per name: an entry made here is empty until it is given the row.
            QString& erste = namen[r.Name];
            if (!erste.isNull())
                z.Problem("Name", QStringLiteral("die Maske \"%1\" gibt es bereits (%2)").arg(r.Name, erste));
            erste = Zeilenangabe(sq);
            masken.push_back({index, z.IsNull("Parent"), erste});
            d_.records.push_back(std::move(r));
        }

        // A database without masks would start a program without masks: it is refused.
        if (masken.empty())
            Fehler(QStringLiteral("Die Datenbank ist leer und wird daher nicht geöffnet."));
        PruefeParentKreise(masken);
        LiesComboListen();

        // The controls of each mask, in table order. All rows are read and the filters applied
        // here: a filter in SQL drops a row whose Maske or LVisible is Null without a word.
        QHash<std::int32_t, std::size_t> maskeZuIndex;
        for (std::size_t i = 0; i < masken.size(); ++i) {
            if (maskeZuIndex.contains(masken[i].index))
                Fehler(QStringLiteral("Tabelle Explorerliste, %1, Spalte Index: den Index %2 hat schon %3")
                           .arg(masken[i].zeile)
                           .arg(masken[i].index)
                           .arg(masken[maskeZuIndex.value(masken[i].index)].zeile));
            maskeZuIndex.insert(masken[i].index, i);
        }
        // Each mask's controls go straight into its record, in table order; the spare entry
        // is put back behind them once all are read. The record numbers are kept beside them
        // for the messages below.
        for (BaumKnoten& r : d_.records)
            r.Controls.pop_back();
        std::vector<std::vector<qlonglong>> zeilen(masken.size());
        int anzahlControls = 0;
        {
            QSqlQuery c(db_);
            Spalten sc(c);
            c.setForwardOnly(true);
            Ausfuehren(c, "Controls", "rowid");
            while (c.next()) {
                const Zeile zc(c, sc, QStringLiteral("Controls"));
                const std::int32_t maske = zc.Long("Maske");
                const auto it = maskeZuIndex.constFind(maske);
                if (it == maskeZuIndex.cend())
                    zc.Problem("Maske", QStringLiteral("eine Maske mit dem Index %1 gibt es nicht").arg(maske));
                // Rows that are not loaded never reach the program.
                if (!zc.Bool("LVisible"))
                    continue;
                const Zeile z(c, sc, QStringLiteral("Controls"), d_.records[*it].Name);
                std::vector<MaskenControl>& liste = d_.records[*it].Controls;
                int anzahl = static_cast<int>(liste.size());
                ZeilenZaehlen(anzahl, QStringLiteral("Controls"));
                liste.push_back(LiesControl(z));
                zeilen[*it].push_back(c.value(sc.Index("_zeile")).toLongLong());
                ++anzahlControls;
            }
        }
        // Each loaded control adds one entry to most of the dictionaries.
        for (StringDictionary* w : {&d_.feldEVisible, &d_.felderAktiv, &d_.betriebFelderAktiv, &d_.bezeichnungZuVariable,
                                    &d_.variableZuBezeichnung, &d_.variableVorgabe, &d_.variableValidationType,
                                    &d_.variableControlType, &d_.variableMultiple})
            w->Reserve(anzahlControls);
        d_.anfangswerte.reserve(std::size_t(anzahlControls));

        for (std::size_t i = 0; i < masken.size(); ++i) {
            BaumKnoten& r = d_.records[i];
            if (!masken[i].parentNull && !namen.contains(r.Parent))
                Fehler(QStringLiteral("Tabelle Explorerliste, %1, Spalte Parent: die übergeordnete Maske \"%2\" "
                                      "gibt es nicht")
                           .arg(masken[i].zeile, r.Parent));
            if (r.Visible && r.Lohnsteuer && !IstBeratermaske(r.Name))
                Knoten(r, masken[i].parentNull, masken[i].zeile);

            for (std::size_t k = 0; k < r.Controls.size(); ++k) {
                const MaskenControl& m = r.Controls[k];
                const auto angabe = [&] { return ControlAngabe(QStringLiteral("Datensatz %1").arg(zeilen[i][k]), r.Name); };
                // Every control enters its name, every bound one its field, into the dictionaries
                // below: a name or field that is there already was entered by an earlier control.
                if (d_.feldEVisible.Exists(m.Bezeichnung))
                    Fehler(QStringLiteral("Tabelle Controls, %1, Spalte Bezeichnung: die Bezeichnung \"%2\" gibt es "
                                          "bereits in der Maske %3")
                               .arg(angabe(), m.Bezeichnung, ErsteMaskeMit(&MaskenControl::Bezeichnung, m.Bezeichnung)));
                if (!m.Variable.isEmpty() && d_.variableMultiple.Exists(m.Variable))
                    Fehler(QStringLiteral("Tabelle Controls, %1, Spalte Variable: das Feld \"%2\" ist schon in der "
                                          "Maske %3 gebunden")
                               .arg(angabe(), m.Variable, ErsteMaskeMit(&MaskenControl::Variable, m.Variable)));
                Eintragen(r, m);
            }
            r.Controls.emplace_back();
        }
    }

    // The mask of the first control, in load order, whose name or field is `text`.
    QString ErsteMaskeMit(QString MaskenControl::*spalte, const QString& text) const
    {
        for (const BaumKnoten& r : d_.records)
            for (const MaskenControl& m : r.Controls)
                if (m.ControlType != ControlType::None && m.*spalte == text)
                    return r.Name;
        return QString();
    }

    // A mask whose parents lead back to it would never be reached from the top of the tree.
    template <class Masken>
    void PruefeParentKreise(const Masken& masken)
    {
        QHash<QString, std::size_t> nachName;
        for (std::size_t i = 0; i < masken.size(); ++i)
            nachName.insert(d_.records[i].Name, i);
        for (std::size_t i = 0; i < masken.size(); ++i) {
            QStringList weg{d_.records[i].Name};
            std::size_t k = i;
            while (!masken[k].parentNull && nachName.contains(d_.records[k].Parent)) {
                k = nachName.value(d_.records[k].Parent);
                if (k == i)
                    Fehler(QStringLiteral("Tabelle Explorerliste, %1, Spalte Parent: die übergeordneten Masken bilden "
                                          "einen Kreis (%2)")
                               .arg(masken[i].zeile, (weg << d_.records[i].Name).join(QStringLiteral(" → "))));
                if (weg.size() > static_cast<qsizetype>(masken.size()))
                    break;   // a circle further up, reported at its own masks
                weg.append(d_.records[k].Name);
            }
        }
    }

    void Knoten(const BaumKnoten& r, bool parentNull, const QString& zeile)
    {
        MaskTree& baum = *d_.baum;
        const int image = modMaske::GrafikIndex(r.Grafik);
        if (parentNull) {
            baum.Add(QString(), 0, r.Name, r.Caption, image);
            return;
        }
        if (!baum.Exists(r.Parent))
            Fehler(QStringLiteral("Tabelle Explorerliste, %1: die Maske \"%2\" steht im Baum, ihre übergeordnete "
                                  "Maske \"%3\" aber nicht (oder erst später)")
                       .arg(zeile, r.Name, r.Parent));
        baum.Add(r.Parent, MaskTree::tvwChild, r.Name, r.Caption, image);
        baum.SetExpanded(r.Parent, true);
    }

    MaskenControl LiesControl(const Zeile& z)
    {
        MaskenControl m;
        m.TabIndex = z.Int("TabIndex");
        // A kind or a check the program does not know would show no box, or a box that takes
        // any text, for a field whose value the tax needs: no row of the database is without
        // a meaning.
        const std::int16_t art = z.Int("ControlType");
        if (art < static_cast<std::int16_t>(ControlType::TextBox) || art > static_cast<std::int16_t>(ControlType::Frame))
            z.Problem("ControlType", QStringLiteral("unbekannte Art %1 (1 bis 5)").arg(art));
        m.ControlType = static_cast<::ControlType>(art);
        m.ValidationType = z.Int("ValidationType");
        static const QSet<std::int16_t> pruefungen{0, 3, 5, 7, 9, 12, 14, 15};
        if (!pruefungen.contains(m.ValidationType))
            z.Problem("ValidationType", QStringLiteral("unbekannte Prüfung %1").arg(m.ValidationType));
        m.EVisible = z.Bool("EVisible");
        m.LVisible = z.Bool("LVisible");
        m.GlobalVar = z.Bool("GlobalVar");
        m.Waehrung = z.Bool("Waehrung");
        m.NurWerteAusListe = z.Bool("NurWerteAusListe");
        m.CLeft = z.IntNz("CLeft");
        m.CTop = z.IntNz("CTop");
        m.CWidth = z.IntNz("CWidth");
        m.CHeight = z.IntNz("CHeight");
        m.HELPNRC = z.LongNz("HELPNRC");
        m.BubbleSize = z.LongNz("BubbleSize");
        m.MaxLength = z.IntNz("MaxLength");
        m.Combo = z.IntNz("Combo");
        m.SignCheck = z.IntNz("SignCheck");
        m.Min = z.ZahlNz("Min");
        m.Max = z.ZahlNz("Max");
        m.LabelLeft = z.IntNz("LabelLeft", &m.KeinLabelLeft);
        try {
            m.ControlLabel = modMaske::ReplaceConstants(z.TextNz("ControlLabel"));
        } catch (const vb::VbError& e) {
            z.Problem("ControlLabel", e.description());
        }
        m.Variable = z.TextNz("Variable");
        m.Vorgabe = Vorgabe(z);
        try {
            m.BubbleHelp = modMaske::UmbrechenText(modMaske::ReplaceConstants(z.TextNz("BubbleHelp")));
        } catch (const vb::VbError& e) {
            z.Problem("BubbleHelp", e.description());
        }
        m.Bezeichnung = z.TextNz("Bezeichnung");
        m.FieldName = z.TextNz("FieldName");
        m.WriteTextToField = z.TextNz("WriteTextToField");
        m.Container = z.TextNz("Container");
        m.ContainerX = z.Int("ContainerX");
        m.ContainerY = z.Int("ContainerY");
        m.WertFormel = z.Bool("WertFormel");
        return m;
    }

    vb::Variant Vorgabe(const Zeile& z) const
    {
        std::optional<QString> vorgabe = z.TextOderNull("Vorgabe");
        if (!vorgabe)
            return vb::Variant(QString());
        QString& v = *vorgabe;
        if (v == QLatin1String("TRUE"))
            return vb::Variant(QStringLiteral("1"));
        if (v == QLatin1String("FALSE"))
            return vb::Variant(QStringLiteral("0"));
        return vb::Variant(v.replace(QStringLiteral("{SJ}"), QString::number(steuerJahr_)));
    }

    // The field dictionaries and the initial value of a loaded control.
    void Eintragen(const BaumKnoten& r, const MaskenControl& m)
    {
        const vb::Variant eins = vb::Variant::Integer(1);
        d_.feldEVisible.Add(m.Bezeichnung, vb::Variant::Integer(m.EVisible ? 1 : 0));
        d_.felderAktiv.Add(m.Bezeichnung, eins);
        d_.betriebFelderAktiv.Add(m.Bezeichnung, eins);
        if (m.Variable.isEmpty())
            return;
        if (!r.Multiple && !r.KindofMultipe) {
            d_.variableMultiple.Add(m.Variable, vb::Variant::Integer(0));
            const QString member = QStringLiteral("ZZZ_") + m.Variable;
            if (m.ControlType == ControlType::TextBox || m.ControlType == ControlType::ComboBox)
                d_.anfangswerte.push_back({member, QStringLiteral("GetDataFromMDB 2"), vb::Variant(QString())});
            else if (m.ControlType == ControlType::CheckBox)
                d_.anfangswerte.push_back({member, QStringLiteral("GetDataFromMDB 1"), vb::Variant::Integer(0)});
        } else {
            // A repeatable field keeps its values per instance; the instances set them.
            d_.variableMultiple.Add(m.Variable, eins);
        }
        d_.variableValidationType.Add(m.Variable, vb::Variant::Integer(m.ValidationType));
        d_.variableControlType.Add(m.Variable, vb::Variant::Integer(static_cast<std::int16_t>(m.ControlType)));
        d_.bezeichnungZuVariable.Add(m.Bezeichnung, vb::Variant(m.Variable));
        d_.variableZuBezeichnung.Add(m.Variable, vb::Variant(m.Bezeichnung));
        d_.variableVorgabe.Add(m.Variable, m.Vorgabe);
    }

    void LiesComboListen()
    {
        QSqlQuery b(db_);
        Spalten sb(b);
        b.setForwardOnly(true);
        Ausfuehren(b, "ComboBezeichnung", "rowid");
        int n = 0;
        while (b.next()) {
            ZeilenZaehlen(n, QStringLiteral("ComboBezeichnung"));
            const Zeile z(b, sb, QStringLiteral("ComboBezeichnung"));
            d_.comboBezeichnungen.push_back({z.Int("NR"), z.Text("Bezeichnung")});
        }
        d_.comboBezeichnungen.emplace_back();

        QSqlQuery c(db_);

        Spalten sc(c);
        c.setForwardOnly(true);
        // Items of equal ItemData (of different lists) keep the order of the table.
        Ausfuehren(c, "Combo", "[ItemData], rowid");
        n = 0;
        while (c.next()) {
            ZeilenZaehlen(n, QStringLiteral("Combo"));
            const Zeile z(c, sc, QStringLiteral("Combo"));
            ComboEintrag e;
            e.ID = z.Int("ID");
            e.ItemData = z.Int("ItemData");
            e.Text = z.TextNz("Text");
            e.Text1 = z.TextNz("Text1");
            d_.comboListe.push_back(std::move(e));
        }
        d_.comboListe.emplace_back();
    }

    // A column of a rule table and the column of its XArrayDB; a number or a text.
    struct RegelSpalte {
        const char* name;
        int spalte;
        bool zahl = false;
    };

    // Reads a rule table row by row into its XArrayDB, every column required.
    void LiesRegeltabelle(const char* tabelle, XArrayDB& t, std::initializer_list<RegelSpalte> spalten)
    {
        const QString name = QString::fromUtf8(tabelle);
        QSqlQuery q(db_);
        Spalten sq(q);
        q.setForwardOnly(true);
        Ausfuehren(q, tabelle, "rowid");
        int n = 0;
        while (q.next()) {
            ZeilenZaehlen(n, name);
            const Zeile z(q, sq, name);
            const int row = t.Count();
            t.AppendRow();
            for (const RegelSpalte& s : spalten)
                t.SetValue(row, s.spalte, s.zahl ? vb::Variant::Integer(z.Int(s.name)) : vb::Variant(z.Text(s.name)));
        }
    }

    void LiesBescheid()
    {
        QSqlQuery q(db_);
        Spalten sq(q);
        q.setForwardOnly(true);
        Ausfuehren(q, "Bescheid", "[ID], rowid");
        static const QString trenner = QStringLiteral("\\n");
        const auto flag = [](bool b) { return vb::Variant::Integer(b ? -1 : 0); };
        while (q.next()) {
            const Zeile z(q, sq, QStringLiteral("Bescheid"));
            // A Null here used to drop the row silently, as a filter in SQL does.
            if (!z.Bool("Ausgeben"))
                continue;
            // Every expression evaluates: a garbled one showed only at the end of an assessment,
            // as a notice line missing or in error. The value columns of a "---" row are text.
            const bool strich = z.TextNz("text") == QLatin1String("---");
            for (const char* spalte : {"Anzeigen wenn", "Spalte1", "Spalte2", "Spalte3"}) {
                if (strich && qstrcmp(spalte, "Anzeigen wenn") != 0)
                    continue;
                const QString ausdruck = z.TextNz(spalte);
                if (!ausdruck.trimmed().isEmpty())
                    if (const auto fehler = masks::AusdruckFehler(ausdruck))
                        z.Problem(spalte, *fehler);
            }
            // Only blanks are trimmed (a line may begin with a tab on purpose).
            QString t = z.TextNz("text");
            qsizetype a = 0, e = t.size();
            while (a < e && t.at(a) == QLatin1Char(' '))
                ++a;
            while (e > a && t.at(e - 1) == QLatin1Char(' '))
                --e;
            t = t.mid(a, e - a);
            if (t.isEmpty())
                t = QStringLiteral(" ");
            t += trenner;

            const vb::Variant einrueckung = z.IsNull("Einrueckung") ? vb::Variant::Integer(0) : z.ZahlNz("Einrueckung");
            // One pass over the text: cutting off each line and keeping the rest copied the rest
            // once per line.
            qsizetype von = 0;
            for (qsizetype p = t.indexOf(trenner); p >= 0; p = t.indexOf(trenner, von)) {
                if (d_.bescheidZeilen.size() >= static_cast<std::size_t>(kMaxZeilen))
                    Fehler(QStringLiteral("Die Tabelle Bescheid ergibt mehr als %1 Zeilen.").arg(kMaxZeilen));
                const bool letzte = p + trenner.size() == t.size();
                // The value columns and the page break belong to the row's last line only.
                const auto spalte = [&](const char* name) { return letzte ? z.TextNz(name) : QString(); };
                BescheidZeile zeile;
                zeile.Text = t.mid(von, p - von);
                zeile.Spalte1 = spalte("Spalte1");
                zeile.Formatierung1 = spalte("Formatierung1");
                zeile.Spalte2 = spalte("Spalte2");
                zeile.Formatierung2 = spalte("Formatierung2");
                zeile.Spalte3 = spalte("Spalte3");
                zeile.Formatierung3 = spalte("Formatierung3");
                zeile.AnzeigenWenn = z.TextNz("Anzeigen wenn");
                zeile.Einrueckung = einrueckung;
                zeile.Fett = flag(z.BoolNz("Fett"));
                zeile.Pre = z.TextNz("Format");
                zeile.Suf = zeile.Pre;
                zeile.Ueberstreichen1 = flag(z.BoolNz("Überstreichen1"));
                zeile.Ueberstreichen2 = flag(z.BoolNz("Überstreichen2"));
                zeile.Ueberstreichen3 = flag(z.BoolNz("Überstreichen3"));
                zeile.SeitenUmbruch = flag(letzte && z.BoolNz("SeitenUmbruch"));
                d_.bescheidZeilen.push_back(std::move(zeile));
                von = p + trenner.size();
            }
        }
    }

    // Every row must name what the masks define: a repeatable mask (or a sub-mask of one), and on
    // it the control that starts disabled, the bound field that gets a value, or the sub-mask
    // whose node comes with the instance.
    void LiesAnfangszustaende()
    {
        static const QHash<QString, Anfangszustand::Art> arten{
            {QStringLiteral("gesperrt"), Anfangszustand::Art::Gesperrt},
            {QStringLiteral("gesperrt-text"), Anfangszustand::Art::GesperrtText},
            {QStringLiteral("wert"), Anfangszustand::Art::Wert},
            {QStringLiteral("knoten"), Anfangszustand::Art::Knoten}};
        QSqlQuery q(db_);
        Spalten sq(q);
        q.setForwardOnly(true);
        Ausfuehren(q, "Anfangszustand", "rowid");
        QHash<QString, const BaumKnoten*> masken;
        for (auto r = d_.records.begin(); r != d_.records.end(); ++r)
            masken.insert(r->Name, &*r);
        int n = 0;
        while (q.next()) {
            ZeilenZaehlen(n, QStringLiteral("Anfangszustand"));
            const Zeile z(q, sq, QStringLiteral("Anfangszustand"));
            Anfangszustand a;
            a.Maske = z.Text("Maske");
            const QString art = z.Text("Art");
            a.Name = z.Text("Name");
            a.ErsteInstanz = z.Bool("ErsteInstanz");
            a.WeitereInstanz = z.Bool("WeitereInstanz");
            if (!arten.contains(art))
                z.Problem("Art", QStringLiteral("unbekannte Art \"%1\" (gesperrt, gesperrt-text, wert oder knoten)").arg(art));
            a.art = arten.value(art);
            const BaumKnoten* maske = masken.value(a.Maske);
            if (maske == nullptr)
                z.Problem("Maske", QStringLiteral("die Maske \"%1\" gibt es nicht").arg(a.Maske));
            if (!maske->Multiple && !maske->KindofMultipe)
                z.Problem("Maske", QStringLiteral("die Maske \"%1\" wiederholt sich nicht").arg(a.Maske));
            if (!a.ErsteInstanz && !a.WeitereInstanz)
                z.Problem(QStringLiteral("die Zeile gilt für keine Instanz"));
            if (a.art == Anfangszustand::Art::Wert) {
                a.Wert = z.Text("Wert");
            } else if (!z.IsNull("Wert")) {
                z.Problem("Wert", QStringLiteral("nur eine Zeile der Art wert hat einen Wert"));
            }
            // The states are kept by control name and instance suffix, so a row may name a
            // control of a sub-mask too: its record comes with the instance, with the same suffix.
            const auto hatControl = [&](auto feld) {
                for (auto r = d_.records.begin(); r != d_.records.end(); ++r) {
                    if (&*r != maske && !(r->KindofMultipe && r->Parent == a.Maske))
                        continue;
                    for (int c = 0; c < r->ControlCount(); ++c)
                        if (feld(r->Controls[static_cast<std::size_t>(c)]) == a.Name)
                            return true;
                }
                return false;
            };
            switch (a.art) {
            case Anfangszustand::Art::Gesperrt:
            case Anfangszustand::Art::GesperrtText:
                if (!hatControl([](const MaskenControl& c) { return c.Bezeichnung; }))
                    z.Problem("Name", QStringLiteral("die Maske %1 und ihre Untermasken haben kein Steuerelement \"%2\"")
                                          .arg(a.Maske, a.Name));
                break;
            case Anfangszustand::Art::Wert:
                if (!hatControl([](const MaskenControl& c) { return c.Variable; }))
                    z.Problem("Name", QStringLiteral("die Maske %1 und ihre Untermasken binden kein Feld \"%2\"")
                                          .arg(a.Maske, a.Name));
                break;
            case Anfangszustand::Art::Knoten: {
                const BaumKnoten* unter = masken.value(a.Name);
                if (unter == nullptr || !unter->KindofMultipe || unter->Parent != a.Maske)
                    z.Problem("Name", QStringLiteral("die Maske %1 hat keine Untermaske \"%2\"").arg(a.Maske, a.Name));
                break;
            }
            }
            d_.anfangszustaende.push_back(std::move(a));
        }
    }

    QSqlDatabase& db_;
    MaskDefinitionen d_;
    int steuerJahr_ = modDaten::AktuelleJahresparameter().SteuerJahr();
};

}  // namespace

namespace MaskLoader {

QList<std::pair<QString, QStringList>> GeleseneSpalten()
{
    QList<std::pair<QString, QStringList>> out;
    for (const TabellenSpalten& t : kSpalten) {
        QStringList spalten;
        for (const char* s : t.spalten)
            spalten.append(QString::fromUtf8(s));
        out.append({QString::fromUtf8(t.tabelle), spalten});
    }
    return out;
}

MaskDefinitionen Lies(const QString& path)
{
    MaskDatabase database(path);
    try {
        return Lader(database).Lies();
    } catch (const vb::VbError& e) {
        if (e.number() == masks::ErrMaskDatabase)
            throw;
        // A failure of the tree or a dictionary: the checks above should have caught it first.
        Fehler(QStringLiteral("%1 (Fehler %2)").arg(e.description()).arg(e.number()));
    }
}

namespace {
// The pending read ahead; the start's thread alone makes, takes and ends one.
Vorauslesen* vorausgelesen = nullptr;
}  // namespace

Vorauslesen::Vorauslesen(const QString& path) : path_(path)
{
    QThread* zuhause = QThread::currentThread();
    ergebnis_ = std::async(std::launch::async, [path, zuhause] {
        MaskDefinitionen d = Lies(path);
        // The tree model is the start thread's: it is filled into the program's tree and
        // deleted there.
        d.baum->moveToThread(zuhause);
        return d;
    });
    vorausgelesen = this;
}

Vorauslesen::~Vorauslesen()
{
    if (ergebnis_.valid())
        ergebnis_.wait();
    if (vorausgelesen == this)
        vorausgelesen = nullptr;
}

std::optional<MaskDefinitionen> Vorauslesen::Nehmen(const QString& path)
{
    if (vorausgelesen == nullptr || vorausgelesen->path_ != path || !vorausgelesen->ergebnis_.valid())
        return std::nullopt;
    return vorausgelesen->ergebnis_.get();
}

void Uebernehmen(MaskDefinitionen&& d)
{
    modDaten::Maskentabelle().Laden(std::move(d.records));
    modDaten::ComboListe = std::move(d.comboListe);
    modDaten::ComboBezeichnungen = std::move(d.comboBezeichnungen);
    modDaten::XA_MaskeSichtbar = std::move(d.maskeSichtbar);
    modDaten::XA_FelderAktivSichtbar = std::move(d.felderAktivSichtbar);
    modDaten::BescheidZeilen = std::move(d.bescheidZeilen);
    modDaten::BescheidZeilenAnzahl = static_cast<std::int16_t>(modDaten::BescheidZeilen.size());
    modDaten::Anfangszustaende = std::move(d.anfangszustaende);
    modDaten::FeldEVisible = std::move(d.feldEVisible);
    modDaten::FelderAktiv = std::move(d.felderAktiv);
    modDaten::BetriebFelderAktiv = std::move(d.betriebFelderAktiv);
    modDaten::BezeichnungZuVariable = std::move(d.bezeichnungZuVariable);
    modDaten::VariableZuBezeichnung = std::move(d.variableZuBezeichnung);
    modDaten::VariableVorgabe = std::move(d.variableVorgabe);
    modDaten::VariableValidationType = std::move(d.variableValidationType);
    modDaten::VariableControlType = std::move(d.variableControlType);
    modDaten::VariableMultiple = std::move(d.variableMultiple);
    modDaten::MaskenBaum().Replace(std::move(*d.baum));
    modDaten::Masken = &MaskTableDirectory::Instance();

    if (modDaten::Eingabefelder == nullptr) {
        if (!d.anfangswerte.empty())
            modDaten::ErrorLog.AddToLog(QStringLiteral(
                "Warning in modMain.GetDataFromMDB: keine Eingabefelder, die Anfangswerte fehlen"));
    } else {
        for (const auto& a : d.anfangswerte) {
            vb::Variant value = a.value;
            modMain::MyCallByName(modDaten::Eingabefelder, a.member, byname::VbLet, a.tag, &value);
        }
    }
}

}  // namespace MaskLoader

namespace modMain {

bool GetDataFromMDB()
{
    try {
        const QString pfad = MaskDatabase::Path();
        std::optional<MaskDefinitionen> vorab = MaskLoader::Vorauslesen::Nehmen(pfad);
        MaskLoader::Uebernehmen(vorab ? std::move(*vorab) : MaskLoader::Lies(pfad));
        return true;
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modMain.GetDataFromMDB: ") + QString::number(e.number())
                                    + QStringLiteral(" - ") + e.description());
        vb::MsgBox(QStringLiteral("Die Maskendatenbank \"%1\" fehlt oder ist beschädigt:\n\n%2\n\n"
                                  "Ohne sie kann das Programm nicht starten. Bitte installieren Sie "
                                  "Pellinor 2015 neu.")
                       .arg(QString::fromLatin1(MaskDatabase::kFileName), e.description()),
                   prompt::vbOKOnly | prompt::vbCritical);
        return false;
    }
}

}  // namespace modMain
