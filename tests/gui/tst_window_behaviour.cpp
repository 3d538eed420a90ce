#include <QTest>
class TestWindowBehaviour : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestWindowBehaviour)
#include "tst_window_behaviour.moc"
