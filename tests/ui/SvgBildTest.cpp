// The program's SVG pictures drawn without Qt's icon plugins: as sharp as the SVG drawn directly,
// at every size asked for, disabled pictures derived by the style, a missing picture a null icon.

#include "ProgrammStil.h"
#include "SvgBild.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

// Direkt is the reference picture for every comparison in this file: it renders the SVG with
// QSvgRenderer straight into a premultiplied ARGB image of exactly the requested size. The callers
// convert icon pixmaps to this same format before comparing, so the two sides match.
QImage Direkt(const QString& datei, const QSize& groesse)
{
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's memory is not initialised, so without this fill the areas the SVG leaves
    // empty would hold arbitrary bytes and the comparison would fail at random.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    QSvgRenderer(datei).render(&p);
    return bild;
}

TEST(SvgBild, DrawsThePictureAtEverySizeAsSharpAsTheSvgItself)
{
    // The cases are three sizes of one picture and two sizes of a second. The last case comes from
    // the :/bilder prefix rather than :/icons, so sizes that are not multiples of one another are
    // drawn too.
    const struct {
        const char* datei;
        int groesse;
    } faelle[] = {{":/icons/neu.svg", 16}, {":/icons/neu.svg", 24}, {":/icons/neu.svg", 48},
                  {":/icons/baum1.svg", 16}, {":/icons/baum1.svg", 32}, {":/bilder/mehr_waagrecht.svg", 16}};
    for (const auto& f : faelle) {
        // The trace names the file and size, so a failure in the loop shows which case broke.
        SCOPED_TRACE(std::string(f.datei) + " " + std::to_string(f.groesse));
        const QString datei = QString::fromLatin1(f.datei);
        const QIcon icon = bilder::SvgIcon(datei);
        // ASSERT returns from the whole test, so a missing resource stops here instead of
        // comparing the pixmaps of a null icon.
        ASSERT_FALSE(icon.isNull());
        const QSize groesse(f.groesse, f.groesse);
        // The icon reports the requested size itself as available, for example 48 for a 48×48
        // request, rather than rounding it to a nearest fixed size.
        EXPECT_EQ(icon.actualSize(groesse), groesse);
        const QImage bild = icon.pixmap(groesse).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(bild.size(), groesse);
        // Drawn at the size itself, not scaled from another size.
        EXPECT_EQ(bild, Direkt(datei, groesse));
        // Asked again, the same picture.
        EXPECT_EQ(icon.pixmap(groesse).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), bild);
    }
}

TEST(SvgBild, APictureOnAScaledScreenIsDrawnAtItsDevicePixels)
{
    const QIcon icon = bilder::SvgIcon(QStringLiteral(":/icons/speichern.svg"));
    // With a device pixel ratio of 2.0, a 24×24 request yields 24 × 2 = 48 device pixels. The
    // comparison below then checks that those 48×48 pixels are rendered at 48, not scaled up from
    // 24.
    const QPixmap bild = icon.pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(bild.size(), QSize(48, 48));
    EXPECT_EQ(bild.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              Direkt(QStringLiteral(":/icons/speichern.svg"), QSize(48, 48)));
}

TEST(SvgBild, ADisabledPictureIsDerivedByTheStyle)
{
    const QIcon icon = bilder::SvgIcon(QStringLiteral(":/icons/drucken.svg"));
    const QPixmap normal = icon.pixmap(QSize(24, 24));
    const QPixmap gesperrt = icon.pixmap(QSize(24, 24), QIcon::Disabled);
    QStyleOption option;
    option.palette = QApplication::palette();
    // This inequality keeps the next check meaningful, because it could otherwise pass with both
    // pictures being the unchanged normal pixmap.
    EXPECT_NE(gesperrt.toImage(), normal.toImage());
    // The expected disabled pixmap is what the application's style generates from the normal
    // pixmap with the application palette. The icon's Disabled mode must match it pixel for pixel.
    EXPECT_EQ(gesperrt.toImage(), QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option).toImage());
}

TEST(SvgBild, AMissingPictureIsANullIcon)
{
    // An unknown resource path must give a null icon, not an icon that still offers sizes and
    // draws nothing.
    EXPECT_TRUE(bilder::SvgIcon(QStringLiteral(":/icons/gibtesnicht.svg")).isNull());
}

TEST(SvgBild, TheProgramStyleDrawsTheMoreButtonsOfMenuBarsAndToolbarsItself)
{
    ProgrammStil stil;
    // The horizontal extension button maps to mehr_waagrecht.svg and the vertical one to
    // mehr_senkrecht.svg. Each is compared at 16 pixels with a direct rendering of its file.
    for (const auto& [knopf, datei] : {std::pair{QStyle::SP_ToolBarHorizontalExtensionButton, ":/bilder/mehr_waagrecht.svg"},
                                       std::pair{QStyle::SP_ToolBarVerticalExtensionButton, ":/bilder/mehr_senkrecht.svg"}}) {
        const QIcon icon = stil.standardIcon(knopf);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  Direkt(QString::fromLatin1(datei), QSize(16, 16)));
    }
    // Every other picture is the platform style's.
    EXPECT_FALSE(stil.standardIcon(QStyle::SP_MessageBoxWarning).isNull());
}

}  // namespace
