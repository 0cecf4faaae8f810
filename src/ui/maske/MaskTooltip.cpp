#include "MaskTooltip.h"

#include "ControlArray.h"
#include "modDaten.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

namespace modVonPallik {

namespace {

// The box's margins of the layout: 30 twips to the text, 105 and 90 twips more than the text,
// 15 twips from an edge.
constexpr int kRand = 2;
constexpr int kMehrBreite = 7;
constexpr int kMehrHoehe = 6;
constexpr int kAbstand = 1;

QPointer<QLabel> g_box;
QString g_key;

}  // namespace

QString TooltipText()
{
    return g_key;
}

void ShowMaskTooltip(QWidget* ctl, QLabel* pic, const QString& text, std::optional<int> maxBottom)
{
    g_box = pic;
    if (modDaten::Optionen.Ballonhilfe || ctl == nullptr || pic == nullptr)
        return;
    const QString key = maskui::ArrayName(ctl) + QLatin1Char('(') + QString::number(maskui::ArrayIndex(ctl)) + QLatin1Char(')');
    if (key == g_key)
        return;
    QWidget* fenster = pic->parentWidget();
    // Anchor: the middle of the control's lower edge, in the window's coordinates.
    const QPoint anker = ctl->mapTo(fenster, QPoint(ctl->width() / 2, ctl->height()));

    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    zeilen.replace(QLatin1Char('|'), QLatin1Char('\n'));
    if (zeilen.endsWith(QLatin1Char('\n')))
        zeilen.chop(1);
    pic->setMargin(0);
    pic->setIndent(0);
    pic->setContentsMargins(kRand, kRand, kRand, kRand);
    pic->setFrameShape(QFrame::Box);
    pic->setTextFormat(Qt::PlainText);
    pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pic->setText(zeilen);
    const QSize textGroesse = QFontMetrics(pic->font()).boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop, zeilen).size();
    pic->resize(textGroesse.width() + kMehrBreite, textGroesse.height() + kMehrHoehe);

    int links = std::max(anker.x() - pic->width() / 2, kAbstand);
    if (links + pic->width() >= fenster->width())
        links = fenster->width() - pic->width() - kAbstand;
    int oben = anker.y() + kAbstand;
    // Near the bottom the box goes above the control.
    if (oben + pic->height() >= maxBottom.value_or(fenster->height()))
        oben = oben - pic->height() - ctl->height();
    pic->move(links, oben);

    if (g_key.isEmpty() && !text.isEmpty()) {
        g_key = key;
        pic->raise();
        pic->show();
    }
}

// Without a look at pending events: hidden in the middle of a mask switch, while the window is
// locked against drawing, a paint delivered here was lost and the screen kept the old mask and
// this box until something else drew the window; and a pointer release delivered here reached
// the tree as a second click, which built the new mask twice.
void HideMaskTooltip()
{
    g_key.clear();
    if (g_box) {
        g_box->clear();
        g_box->resize(0, 0);
        g_box->hide();
    }
    g_box = nullptr;
}

QLabel* TooltipBox(QWidget& window)
{
    auto* pic = new QLabel(&window);
    pic->setObjectName(QStringLiteral("PicToolTip"));
    // The box only shows a text: a click where it stands reaches the control below it.
    pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    pic->setAutoFillBackground(true);
    QPalette p = pic->palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    pic->setPalette(p);
    pic->hide();
    return pic;
}

}  // namespace modVonPallik
