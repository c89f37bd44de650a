/*
 * Supplies main, which runs the slots of TestPlatform under QTEST_MAIN.
 */
#include "tst_platform.h"

#include <QTest>

QTEST_MAIN(TestPlatform)
