#include "CalcInput.h"

#include "Conversion.h"
#include "FieldKeys.h"
#include "Instances.h"
#include "MaskData.h"
#include "MaskDirectory.h"
#include "MaskKeys.h"
#include "MaskLoader.h"
#include "MaskTree.h"
#include "MaskVisibility.h"
#include "StartUp.h"
#include "TreeNodes.h"
#include "VbError.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <QRegularExpression>

namespace calc {

namespace {

constexpr int kMaxInstanz = 32767;
const QString kTag = QStringLiteral("pellinor-calc 1");

const BaumKnoten* Record(const QString& key)
{
    const int i = modMaske::ErmittleBKArrInd(key);
    return i < 0 ? nullptr : &modDaten::MyBaumKnoten[static_cast<std::size_t>(i)];
}

// The registry's row of a field, matched as the by-name access matches (letter case ignored).
const RegistryField* RegistryRow(const QString& field)
{
    for (const RegistryField& f : clsEingabefelder::Fields())
        if (field.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The control that binds the field on its mask's definition record, or nullptr.
const MaskenControl* ControlOf(const QString& mask, const QString& field)
{
    const BaumKnoten* r = Record(mask);
    if (r == nullptr)
        return nullptr;
    for (int c = 0; c < r->ControlCount(); ++c)
        if (r->Controls[static_cast<std::size_t>(c)].Variable == field)
            return &r->Controls[static_cast<std::size_t>(c)];
    return nullptr;
}

void Let(const QString& field, const QString& tag, const vb::Variant& key, const vb::Variant& value)
{
    vb::Variant k = key;
    vb::Variant v = value;
    modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("ZZZ_") + field), byname::VbLet, tag,
                          &k, &v);
}

// The initial states the add command gives the fields of a new instance of some masks: fields
// disabled in modDaten::FelderAktiv, and a registry value stored under the instance's key.
struct Anfangszustand {
    const char* mask;
    QStringList disabled;
    QStringList disabledFirstOnly;
    WWCol clsEingabefelder::*valueField;
    const char* value;
    bool onFurther;   // also for a further instance, not only for the first
};

const std::vector<Anfangszustand>& Anfangszustaende()
{
    static const std::vector<Anfangszustand> table = {
        {"Kind",
         {"FBVon", "FBBis", "AlimVon", "AlimBis", "HabeKindBehinderung", "KindKostentragungProz", "KindWKoBLabel",
          "UnterhaltsleistgMonate", "UnterhaltsleistgBetrag", "KinderFreiBAllein", "KinderFreiBStpfl", "UHVon",
          "UHBis", "KindAGZuschuss", "AlimenteKFBCheck"},
         {}, nullptr, nullptr, true},
        {"LFAbschreib", {"LFProzentLF"}, {}, nullptr, nullptr, true},
        {"SAAbschreib", {"SAProzentSA"}, {}, nullptr, nullptr, true},
        {"GWAbschreib", {"GWProzentGW"}, {}, nullptr, nullptr, true},
        {"Abschreibung", {"LoGePeProzentLoGePe"}, {}, nullptr, nullptr, true},
        {"K1Orgist", {"K1Organ2Stichtag"}, {}, nullptr, nullptr, true},
        {"Betrieb",
         {"BetriebNettoCheck", "BetriebInfolabel2", "BetriebBelegCheck", "BetriebStaatandererAngabe",
          "BetriebGewinnB41", "BetriebGewinnB5", "BetriebGewinnB43", "BetriebPauschBasis", "BetriebPauschKSH",
          "BetriebPauschSonst", "BetriebPauschSport", "BetriebPauschDrog", "BetriebPauschGast", "BetriebPauschHV",
          "BetriebInfolabel3", "BetriebInfolabel4", "BetriebPauschLuF", "KZ9820", "KZ9810Pers"},
         {}, &clsEingabefelder::BetriebStaatA, "1", true},
        {"BetrGewE", {}, {}, &clsEingabefelder::GewErmDauerGewinnermittlung, "12", false},
        {"VermietungVe", {"VermStaatandererAngabe", "KZ9420"}, {"AFA1618", "AUF28VG"}, nullptr, nullptr, true},
        {"GrenzGCHFL", {"E17CHFKurs"}, {}, nullptr, nullptr, true},
        {"Beteilig", {"KZ9249"}, {}, nullptr, nullptr, false},
        {"Arbeitsgeber", {"EinkNsaPendlereuro", "Land_BezugAusland"}, {}, nullptr, nullptr, true},
        {"BEAbschreib", {"BEProzentBE"}, {}, &clsEingabefelder::BEVerwendeBE, "1", true},
    };
    return table;
}

void SetzeAnfangszustand(const QString& mask, const QString& suffix, bool first)
{
    for (const Anfangszustand& z : Anfangszustaende()) {
        if (mask != QLatin1String(z.mask) || (!first && !z.onFurther))
            continue;
        // A mask's row applies to its first instance only under exactly the key mask|1 (the
        // add command compares the new record's name); its nested instances take the
        // further-instance column.
        QStringList fields = z.disabled;
        if (first)
            fields += z.disabledFirstOnly;
        for (const QString& f : fields) {
            // Two codes are read as texts by their rules; every value but 1 means disabled.
            const bool text = f == QLatin1String("KZ9820") || f == QLatin1String("KZ9810Pers");
            modDaten::FelderAktiv.SetItem(f + suffix, text ? vb::Variant(QStringLiteral("0")) : vb::Variant(0));
        }
        if (z.valueField != nullptr)
            (modDaten::AktuelleEingabefelder().*z.valueField)
                .SetValue(vb::Variant(QString::fromLatin1(z.value)), vb::Variant(suffix));
    }
}

// The defaults the add command stores for the controls of the new instance.
void SpeichereVorgaben(const QString& newKey, bool first)
{
    const BaumKnoten* r = Record(newKey);
    if (r == nullptr)
        return;
    const BaumKnoten record = *r;   // stores may grow nothing, but keep the copy independent
    for (int c = 0; c < record.ControlCount(); ++c) {
        const MaskenControl& control = record.Controls[static_cast<std::size_t>(c)];
        if (control.Variable.isEmpty() || vb::TextOf(control.Vorgabe).trimmed().isEmpty())
            continue;
        QString tag;
        switch (control.ControlType) {
        case 1:
            tag = first ? QStringLiteral("cmd_Hinzufuegen_Click 1") : QStringLiteral("cmd_Hinzufuegen_Click 4");
            break;
        case 2:
            if (first && control.NurWerteAusListe)
                tag = QStringLiteral("cmd_Hinzufuegen_Click 2");
            break;
        case 4:
            tag = first ? QStringLiteral("cmd_Hinzufuegen_Click 3") : QStringLiteral("cmd_Hinzufuegen_Click 5");
            break;
        default:
            break;
        }
        if (tag.isEmpty())
            continue;
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(control.Variable, name, suffix);
        Let(name, tag, vb::Variant(suffix), control.Vorgabe);
    }
}

// The instance nodes of a template in tree order: for "Kind" the nodes Kind|n, for the
// per-instance template "BEAbschreib|1|" the nodes BEAbschreib|1|m.
QStringList InstanceNodes(const QString& templateKey)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString prefix = templateKey.endsWith(QLatin1Char('|')) ? templateKey : templateKey + QLatin1Char('|');
    QStringList keys;
    for (const QString& key : modDaten::MaskenBaum().Keys())
        if (key.startsWith(prefix) && digits.match(key.mid(prefix.size())).hasMatch())
            keys.append(key);
    return keys;
}

int InstanceNumber(const QString& key)
{
    return key.mid(key.lastIndexOf(QLatin1Char('|')) + 1).toInt();
}

// One further instance of the template, as the add command makes it with the node of the
// template (no instance yet) or of the highest instance selected. Returns the new key.
QString AddOne(const QString& templateKey)
{
    MaskTree& tree = modDaten::MaskenBaum();
    QStringList instances = InstanceNodes(templateKey);
    if (instances.isEmpty()) {
        // The template node shows once the mask is switched on; a value entered on the mask
        // means the user switched it on.
        modMaske::MacheSichtbarKnoten(templateKey);
        if (!tree.Exists(templateKey))
            vb::Raise(vb::ErrSubscript, QStringLiteral("Maske %1 steht nicht im Baum").arg(templateKey));
        const QString newKey = templateKey + (templateKey.endsWith(QLatin1Char('|')) ? QStringLiteral("1")
                                                                                     : QStringLiteral("|1"));
        const QString parent = templateKey.contains(QLatin1Char('|')) ? tree.Parent(templateKey) : QString();
        modMaske::MyBaumKnotenNewEntry(templateKey, newKey, parent, false);
        tree.Rekey(templateKey, newKey);
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(newKey, name, suffix);
        SpeichereVorgaben(newKey, true);
        if (suffix == QLatin1String("|1"))
            SetzeAnfangszustand(name, suffix, true);
        else if (name == QLatin1String("BEAbschreib"))
            SetzeAnfangszustand(name, suffix, false);
        if (newKey == QLatin1String("VermietungVe|1"))
            modMaske::MacheSichtbarKnoten(QStringLiteral("VermAllg|1"));
        return newKey;
    }
    QString selected = instances.first();
    for (const QString& k : instances)
        if (InstanceNumber(k) > InstanceNumber(selected))
            selected = k;
    const QString base = modMaske::KeyOhneSuffix(selected, false);
    const QString newKey = base + modMaske::NeuerMultipleKey(selected);
    modMaske::MyBaumKnotenNewEntry(base, newKey, tree.Parent(selected), false);
    SpeichereVorgaben(newKey, false);
    const BaumKnoten* selectedRecord = Record(selected);
    const BaumKnoten* newRecord = Record(newKey);
    tree.Add(selected, MaskTree::tvwNext, newKey, selectedRecord ? selectedRecord->Caption : QString(),
             newRecord ? modMaske::GrafikIndex(newRecord->Grafik) : 0);
    QString name;
    QString suffix;
    modMaske::ZerlegeKey(newKey, name, suffix);
    if (name == QLatin1String("VermietungVe"))
        modMaske::MacheSichtbarKnoten(QStringLiteral("VermAllg") + suffix);
    SetzeAnfangszustand(name, suffix, false);
    return newKey;
}

QString Suffix(const QList<int>& numbers)
{
    QString s;
    for (int n : numbers)
        s += QLatin1Char('|') + QString::number(n);
    return s;
}

struct Resolved {
    const Assignment* a = nullptr;
    QString field;     // the registry's spelling
    QString mask;      // "" for a field on no mask
    bool check = false;
};

}  // namespace

QString Problem::Message() const
{
    return QStringLiteral("Zeile %1: %2").arg(line).arg(text);
}

ParsedInput Parse(const QString& text)
{
    static const QRegularExpression lhsPattern(QStringLiteral("^([^|]+)((?:\\|[^|]*)*)$"));
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,4}$"));
    ParsedInput out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            out.problems.push_back({lineNo, QStringLiteral("kein \"=\" in \"%1\"").arg(trimmed)});
            continue;
        }
        const QString lhs = line.left(eq).trimmed();
        const auto m = lhsPattern.match(lhs);
        const QString field = m.hasMatch() ? m.captured(1).trimmed() : QString();
        if (field.isEmpty()) {
            out.problems.push_back({lineNo, QStringLiteral("kein Feldname vor \"=\"")});
            continue;
        }
        Assignment a;
        a.line = lineNo;
        a.field = field;
        a.value = line.mid(eq + 1).trimmed();
        bool ok = true;
        const QStringList parts = m.captured(2).split(QLatin1Char('|'), Qt::SkipEmptyParts, Qt::CaseSensitive);
        // Every "|" must be followed by a number: "F|", "F||1" and "F|a" are no instance keys.
        const int bars = static_cast<int>(m.captured(2).count(QLatin1Char('|')));
        if (bars != parts.size() || parts.size() > 2)
            ok = false;
        for (const QString& p : parts) {
            if (!number.match(p).hasMatch() || p.toInt() > kMaxInstanz) {
                ok = false;
                break;
            }
            a.numbers.append(p.toInt());
        }
        if (!ok) {
            out.problems.push_back(
                {lineNo, QStringLiteral("unbekannte Instanzangabe \"%1\" (erwartet Feld|n oder Feld|n|m, n ab 1)").arg(lhs)});
            continue;
        }
        out.assignments.push_back(std::move(a));
    }
    return out;
}

bool Start(const QString& programFolder, QString& reason)
{
    modMain::SetProgramFolder(programFolder);
    if (!modMain::StartModel()) {
        reason = QStringLiteral("Die Maskendatenbank in %1 kann nicht geladen werden.").arg(programFolder);
        return false;
    }
    return true;
}

Owner OwnerOf(const QString& mask)
{
    const BaumKnoten* r = Record(mask);
    if (r == nullptr)
        return {};
    if (r->MultipleMultiple) {
        const Owner outer = OwnerOf(r->Parent);
        return outer.depth == 0 ? Owner{} : Owner{mask, outer.depth + 1};
    }
    if (r->Multiple)
        return {mask, 1};
    if (r->KindofMultipe)
        return OwnerOf(r->Parent);
    return {};
}

QString EnsureInstance(const QString& mask, const QList<int>& numbers)
{
    const Owner owner = OwnerOf(mask);
    if (owner.depth == 0 || owner.depth != numbers.size())
        vb::Raise(vb::ErrSubscript, QStringLiteral("Maske %1 hat keine Instanz %2").arg(mask, Suffix(numbers)));
    QString templateKey = owner.mask;
    if (owner.depth == 2) {
        // A copy: making the outer instance grows the mask table under any reference into it.
        const QString outer = Record(owner.mask)->Parent;
        EnsureInstance(outer, numbers.mid(0, 1));
        templateKey = owner.mask + Suffix(numbers.mid(0, 1)) + QLatin1Char('|');
    }
    const int wanted = numbers.last();
    for (;;) {
        int highest = 0;
        for (const QString& k : InstanceNodes(templateKey))
            highest = std::max(highest, InstanceNumber(k));
        if (highest >= wanted)
            break;
        AddOne(templateKey);
    }
    const QString key = mask + Suffix(numbers);
    // A sub-mask's record comes with its parent's instance; its node shows the fields whose
    // values the engine sums over the tree's instances.
    if (mask != owner.mask)
        modMaske::MacheSichtbarKnoten(key);
    return key;
}

std::vector<Problem> Store(const std::vector<Assignment>& assignments)
{
    std::vector<Problem> problems;
    std::vector<Resolved> resolved;
    for (const Assignment& a : assignments) {
        const RegistryField* row = RegistryRow(a.field);
        if (row == nullptr) {
            problems.push_back({a.line, QStringLiteral("unbekanntes Feld \"%1\"").arg(a.field)});
            continue;
        }
        const QString field = QLatin1String(row->name);
        const QString let = QLatin1String(row->let);
        if (let == QLatin1String("noop") || let == QLatin1String("none") || QLatin1String(row->accessor) == QLatin1String("-")) {
            problems.push_back({a.line, QStringLiteral("\"%1\" ist kein Eingabefeld").arg(field)});
            continue;
        }
        const bool repeats = QLatin1String(row->kind) == QLatin1String("repeat");
        Resolved r;
        r.a = &a;
        r.field = field;
        r.mask = MaskInstances::MaskOfField(field, Qt::CaseSensitive);
        if (!repeats) {
            if (!a.numbers.isEmpty()) {
                problems.push_back({a.line, QStringLiteral("\"%1\" wiederholt sich nicht: keine Instanzangabe erlaubt").arg(field)});
                continue;
            }
        } else {
            const Owner owner = OwnerOf(r.mask);
            if (r.mask.isEmpty() || owner.depth == 0) {
                problems.push_back({a.line, QStringLiteral("\"%1\" steht auf keiner wiederholbaren Maske").arg(field)});
                continue;
            }
            if (a.numbers.size() != owner.depth) {
                const QString form = owner.depth == 1 ? QStringLiteral("%1|n") : QStringLiteral("%1|n|m");
                problems.push_back({a.line, QStringLiteral("\"%1\" braucht die Instanzangabe %2 (Maske %3)")
                                                .arg(field, form.arg(field), owner.mask)});
                continue;
            }
        }
        const MaskenControl* control = r.mask.isEmpty() ? nullptr : ControlOf(r.mask, field);
        r.check = QLatin1String(row->kind) == QLatin1String("check") || (control && control->ControlType == 4);
        if (r.check && a.value != QLatin1String("1") && a.value != QLatin1String("0")) {
            problems.push_back({a.line, QStringLiteral("Kontrollkästchen \"%1\" nimmt nur 1 oder 0, nicht \"%2\"").arg(field, a.value)});
            continue;
        }
        resolved.push_back(r);
    }
    if (!problems.empty())
        return problems;

    for (const Resolved& r : resolved) {
        const Assignment& a = *r.a;
        try {
            if (!a.numbers.isEmpty())
                EnsureInstance(r.mask, a.numbers);
        } catch (const vb::VbError& e) {
            problems.push_back({a.line, QStringLiteral("Instanz %1 nicht angelegt: %2").arg(Suffix(a.numbers), e.description())});
            continue;
        }
        // The check-box handler stores the box's value, a whole number; text boxes store the text.
        vb::Variant value = r.check ? vb::Variant::Integer(static_cast<std::int16_t>(a.value.toInt()))
                                    : vb::Variant(a.value);
        // A refused store is only logged by the by-name access; a calculation with a value
        // missing would look right and be wrong, so the tool reports it. The tool's log lives
        // in memory only.
        modDaten::ErrorLog.Clear();
        if (a.numbers.isEmpty()) {
            vb::Variant v = value;
            modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("ZZZ_") + r.field), byname::VbLet,
                                  kTag, &v);
        } else {
            Let(r.field, kTag, vb::Variant(Suffix(a.numbers)), value);
        }
        for (const QString& entry : modDaten::ErrorLog.Entries())
            if (entry.contains(QLatin1String("Error in MyCallByName")))
                problems.push_back({a.line, QStringLiteral("Wert nicht gespeichert: %1")
                                                .arg(entry.section(QStringLiteral(" --> "), 1))});
        // Ticking a switch shows the masks it switches on, as the check-box handler does.
        if (r.check && a.value == QLatin1String("1"))
            modMaske::Maskensichtbarkeit(r.field + Suffix(a.numbers), true);
    }
    return problems;
}

}  // namespace calc
