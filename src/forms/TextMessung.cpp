/*
 * Measures the width of a text in twips and cuts a text to a width. Textmessung hands out the
 * measure a caller installed through SetzeTextmessung, which is kept in a function-local
 * shared_ptr. Without one it hands out a function-static Qt measure, which caches one
 * QFontMetricsF per font. FitTextToWidth uses whichever measure is current and removes characters
 * from the end until the text fits.
 */
#include "TextMessung.h"

#include "VbError.h"
#include "clsTaxFormSpecific.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

namespace modFormulare {

namespace {

// Qt's font metrics. A family the machine does not have is measured in the appendix font, which
// is also what the documents then show.
class QtTextMessung final : public TextMessung {
public:
    double BreiteTwips(const Schrift& schrift, const QString& text) const override
    {
        // The pixel advance equals the width in twips, because Metrik sets the pixel size to
        // points × 20.
        return Metrik(schrift).horizontalAdvance(text);
    }

private:
    const QFontMetricsF& Metrik(const Schrift& s) const
    {
        // The metrics of a font depend on nothing but the font: the key covers all they read.
        const QString key = s.Name + QLatin1Char('|') + QString::number(s.Groesse) + QLatin1Char('|')
                            + QLatin1Char(s.Fett ? '1' : '0') + QLatin1Char(s.Kursiv ? '1' : '0');
        auto it = metriken_.find(key);
        if (it == metriken_.end()) {
            const QString familie = !s.Name.isEmpty() && QFontDatabase::hasFamily(s.Name)
                                        ? s.Name
                                        : clsTaxFormSpecific::AnhangSchrift();
            QFont font(familie);
            // A 10-point font gets 200 pixels, that is 200 twips. qMax keeps a size of 0 or a tiny
            // size at 1 pixel.
            font.setPixelSize(qMax(1, qRound(s.Groesse * 20.0)));
            font.setBold(s.Fett);
            font.setItalic(s.Kursiv);
            font.setHintingPreference(QFont::PreferNoHinting);
            font.setKerning(true);
            // Entries are never removed. The hash is mutable so that the const measuring call can
            // fill it.
            it = metriken_.insert(key, QFontMetricsF(font));
        }
        return it.value();
    }

    mutable QHash<QString, QFontMetricsF> metriken_;
};

std::shared_ptr<const TextMessung>& Installiert()
{
    static std::shared_ptr<const TextMessung> messung;
    return messung;
}

}  // namespace

const TextMessung& Textmessung()
{
    // An installed measure takes precedence; the Qt measure is created only when it is first
    // needed.
    if (const auto& m = Installiert())
        return *m;
    static const QtTextMessung qt;
    return qt;
}

void SetzeTextmessung(std::shared_ptr<const TextMessung> messung)
{
    Installiert() = std::move(messung);
}

QString FitTextToWidth(const QString& FontName, double FontSize, bool Bold, bool Italic, const QString& Text,
                       long Width)
{
    const Schrift schrift{FontName, FontSize, Bold, Italic};
    const TextMessung& messung = Textmessung();
    QString text = Text;
    // Each pass removes the last character and measures again, so cutting n characters takes n + 1
    // measurements. A Width below the width of the empty text ends with the empty text and raises
    // ErrInvalidCall.
    while (messung.BreiteTwips(schrift, text) > static_cast<double>(Width)) {
        if (text.isEmpty())
            vb::Raise(vb::ErrInvalidCall);
        text.chop(1);
    }
    return text;
}

}  // namespace modFormulare
