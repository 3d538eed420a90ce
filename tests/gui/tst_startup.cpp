// Starting the program where no display can be opened: one line on stderr
// and exit status 1, not an abort with a core dump.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void withoutDisplayEndsWithOneLine_data();
    void withoutDisplayEndsWithOneLine();
};

void TestStartup::withoutDisplayEndsWithOneLine_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("mentions");

    QTest::newRow("no display variables") << QString() << QString() << QString("DISPLAY");
    QTest::newRow("unreachable X display") << ":9731" << QString() << QString(":9731");
    QTest::newRow("unreachable Wayland display only")
        << QString() << "bitorama-test-nowhere" << QString("WAYLAND_DISPLAY");
}

void TestStartup::withoutDisplayEndsWithOneLine() {
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, mentions);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!waylandDisplay.isEmpty())
        environment.insert("WAYLAND_DISPLAY", waylandDisplay);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BITORAMA_EXECUTABLE), {});
    QVERIFY(program.waitForFinished(60000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    const QStringList lines = errors.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("bitorama: "), qPrintable(errors));
    QVERIFY2(lines.first().contains(mentions), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
