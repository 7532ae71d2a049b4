/*
 * Checks that an exception handed to the logger is signalled exactly once, before the handing call
 * returns, and that the signal's argument converts to its message.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <stdexcept>

#include "foundation/infrastructure/ExceptionLogger.h"

using Qorvalynx::Infrastructure::ExceptionLogger;

TEST(ExceptionLoggerSmoke, HandedExceptionIsReported)
{
    QSignalSpy spy(&ExceptionLogger::Instance(), &ExceptionLogger::ExceptionOccurred);
    ExceptionLogger::HandleException(std::make_exception_ptr(std::runtime_error("boom")));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("boom"));
}
