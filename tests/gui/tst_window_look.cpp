// The window keeps its light, classic look whatever style, style sheet or
// palette the desktop or the user sets, at start or while it is open, and
// the number menu, tooltips and message boxes it opens look like it.
//
// Styles and style sheets belong to the whole application, so every case
// runs this program again as a child (BITORAMA_LOOK_CHILD=case), with the
// picture of the window on a plain light desktop to compare against. A style
// sheet draws some controls its own way (group box titles, button
// captions) whatever the palette, so with one the picture to compare
// against is taken on a light desktop with the same style sheet.

#include "tform1.h"
#include "tnumbermenu.h"
#include "window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

const char* const DarkStyle = "Adwaita-Dark";

QImage picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

// Light: most of the picture is light ground, and some of it dark writing.
QString lightnessProblem(const QImage& image) {
    int light = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int lightness = QColor(image.pixel(x, y)).lightness();
            light += lightness > 200 ? 1 : 0;
            dark += lightness < 90 ? 1 : 0;
        }
    }
    const int all = image.width() * image.height();
    if (light * 10 < all * 6)
        return QString("only %1 of %2 pixels light").arg(light).arg(all);
    if (dark == 0)
        return QStringLiteral("no dark writing");
    return {};
}

QWidget* shownTopLevel(const char* className) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits(className) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Rests the mouse on the widget, as a user asking for its tooltip does, and
// returns the tooltip shown.
QWidget* showToolTip(QWidget& widget) {
    const QPoint at = widget.rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &help);
    QWidget* tip = nullptr;
    for (int wait = 0; wait < 50 && tip == nullptr; ++wait) {
        tip = shownTopLevel("QTipLabel");
        if (tip == nullptr)
            QTest::qWait(20);
    }
    return tip;
}

} // namespace

// ---------------------------------------------------------------------------
// Run in a child: BITORAMA_LOOK_CHILD names what the desktop does, and
// BITORAMA_LOOK_REFERENCE is the picture on a light desktop.

class LookChild : public QObject {
    Q_OBJECT

private slots:
    void windowKeepsItsLightPicture();
    void menuTooltipAndMessageBoxAreLightToo();

private:
    // What the desktop does before the window opens, and after.
    void before();
    void after(TForm1& form);
};

void LookChild::before() {
    // A dark desktop's platform theme sets the application's palette and the
    // tooltips'.
    if (qgetenv("BITORAMA_LOOK_CHILD") == "dark palette with a style sheet") {
        QApplication::setPalette(darkPalette());
        QToolTip::setPalette(darkPalette());
    }
}

void LookChild::after(TForm1& form) {
    const QByteArray kind = qgetenv("BITORAMA_LOOK_CHILD");
    if (kind == "dark palette set late") {
        QApplication::setPalette(darkPalette());
        QToolTip::setPalette(darkPalette());
    } else if (kind == "dark style set late") {
        QApplication::setStyle(QStyleFactory::create(DarkStyle));
    } else if (kind == "dark palette set on the window") {
        form.setPalette(darkPalette());
    }
}

void LookChild::windowKeepsItsLightPicture() {
    const QImage reference(qEnvironmentVariable("BITORAMA_LOOK_REFERENCE"));
    QVERIFY(!reference.isNull());
    before();
    TForm1 form;
    showAndActivate(form);
    after(form);
    QTRY_COMPARE(differingPixels(picture(form), reference), 0);
}

void LookChild::menuTooltipAndMessageBoxAreLightToo() {
    before();
    TForm1 form;
    showAndActivate(form);
    after(form);
    QTRY_COMPARE(
        differingPixels(picture(form), QImage(qEnvironmentVariable("BITORAMA_LOOK_REFERENCE"))), 0);

    QTest::keyClick(&form, Qt::Key_Menu);
    QTRY_VERIFY(form.numberMenu() != nullptr && form.numberMenu()->isVisible());
    const QString menu = lightnessProblem(picture(*form.numberMenu()));
    QVERIFY2(menu.isEmpty(), qPrintable("menu: " + menu));
    form.numberMenu()->close();

    QWidget* tip = showToolTip(*form.WordLabel);
    QVERIFY(tip != nullptr);
    const QString tooltip = lightnessProblem(picture(*tip));
    QVERIFY2(tooltip.isEmpty(), qPrintable("tooltip: " + tooltip));
    QToolTip::hideText();

    QGuiApplication::clipboard()->setText(QStringLiteral("keine Zahl"));
    QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    QWidget* box = nullptr;
    QTRY_VERIFY((box = shownTopLevel("QMessageBox")) != nullptr);
    const QString message = lightnessProblem(picture(*box));
    QVERIFY2(message.isEmpty(), qPrintable("message box: " + message));
    box->close();
}

// ---------------------------------------------------------------------------

class TestWindowLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsItsLook_data();
    void keepsItsLook();
    void longTooltipsWrapAtAReadableWidth();
    void menusAndTooltipsKeepTheApplicationFont();

private:
    void runChild(const char* kind, const QString& reference, const QStringList& arguments);

    QTemporaryDir Folder_;
};

void TestWindowLook::initTestCase() {
    QVERIFY(Folder_.isValid());
    TForm1 form;
    showAndActivate(form);
    QVERIFY(picture(form).save(Folder_.filePath("light.png")));
    QFile sheet(Folder_.filePath("tip.qss"));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("QToolTip { border: 1px solid gray; padding: 2px; }\n");
    sheet.close();
    runChild("reference", Folder_.filePath("light-sheet.png"), {"-stylesheet", sheet.fileName()});
}

void TestWindowLook::keepsItsLook_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reference");

    const QString sheet = Folder_.filePath("tip.qss");
    const QString light = Folder_.filePath("light.png");
    const QString lightWithSheet = Folder_.filePath("light-sheet.png");
    QTest::newRow("dark style") << QStringList{"-style", DarkStyle} << light;
    QTest::newRow("dark palette with a style sheet")
        << QStringList{"-stylesheet", sheet} << lightWithSheet;
    QTest::newRow("dark style and a style sheet")
        << QStringList{"-style", DarkStyle, "-stylesheet", sheet} << lightWithSheet;
    QTest::newRow("dark palette set late") << QStringList{} << light;
    QTest::newRow("dark palette set on the window") << QStringList{} << light;
}

void TestWindowLook::keepsItsLook() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, reference);
    if (!QStyleFactory::keys().contains(DarkStyle, Qt::CaseInsensitive))
        QSKIP("the dark style is not installed");
    runChild(QTest::currentDataTag(), reference, arguments);
}

// The spelled-out word of 2^63 - 1 is some 1,270 px on one line.
void TestWindowLook::longTooltipsWrapAtAReadableWidth() {
    TForm1 form;
    showAndActivate(form);
    for (int n = 0; n < 63; ++n)
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
    const QString word = form.WordLabel->toolTip();
    QVERIFY(word.startsWith("neun Trillionen"));
    for (QLabel* label : {form.WordLabel, form.StaticText28}) {
        QWidget* tip = showToolTip(*label);
        QVERIFY(tip != nullptr);
        auto* shown = qobject_cast<QLabel*>(tip);
        QVERIFY(shown != nullptr);
        QCOMPARE(QTextDocumentFragment::fromHtml(shown->text()).toPlainText(), word);
        const int lineHeight = shown->fontMetrics().height();
        QVERIFY2(tip->width() <= 640, qPrintable(QString("%1 px wide").arg(tip->width())));
        QVERIFY2(tip->height() >= 2 * lineHeight,
                 qPrintable(QString("%1 px high").arg(tip->height())));
        QToolTip::hideText();
        QTRY_VERIFY(shownTopLevel("QTipLabel") == nullptr);
    }
}

// Making the window borrows the application font for a moment; menus,
// tooltips and message boxes then show the desktop's font again, or the one
// the program chose, also after a theme change.
void TestWindowLook::menusAndTooltipsKeepTheApplicationFont() {
    const QFont desktop = QApplication::font();
    QFont chosen(QStringLiteral("Liberation Serif"));
    chosen.setPixelSize(17);
    QVERIFY(chosen != desktop);
    for (const QFont& font : {desktop, chosen}) {
        QApplication::setFont(font);
        TForm1 form;
        QCOMPARE(QApplication::font(), font);
        QEvent themeChange(QEvent::ThemeChange);
        QCoreApplication::sendEvent(&form, &themeChange);
        QCOMPARE(QApplication::font(), font);
        TNumberMenu menu(form.HEXEdit);
        QCOMPARE(QFontInfo(menu.font()).family(), QFontInfo(font).family());
        QCOMPARE(QFontInfo(menu.font()).pixelSize(), QFontInfo(font).pixelSize());
    }
    QApplication::setFont(desktop);
}

void TestWindowLook::runChild(const char* kind, const QString& reference,
                              const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BITORAMA_LOOK_CHILD", kind);
    environment.insert("BITORAMA_LOOK_REFERENCE", reference);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (qgetenv("BITORAMA_LOOK_CHILD") == "reference") {
        // The picture on a light desktop with the arguments given.
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        return picture(form).save(qEnvironmentVariable("BITORAMA_LOOK_REFERENCE")) ? 0 : 1;
    }
    if (qEnvironmentVariableIsSet("BITORAMA_LOOK_CHILD")) {
        LookChild test;
        return QTest::qExec(&test, QStringList{QString::fromLocal8Bit(argv[0])});
    }
    TestWindowLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_look.moc"
