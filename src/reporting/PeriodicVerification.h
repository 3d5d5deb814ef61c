#pragma once
#include <QString>
#include <QVariant>

// What the page, the tree and the prints of a periodic verification agree
// on: how its period reads, and that its number tells it apart from the
// other verifications of the proceeding.
namespace PeriodicVerification {

// "od 01.01.2025 do 30.06.2025"; a date that is not set is left out, and
// nothing is left when neither is.
QString PeriodText(const QVariant& from, const QVariant& to);

// The refusal of a number that another periodic verification of the same
// proceeding already has, naming that one; empty when the number is free.
// The data section's pivot and the annual print add verifications of one
// number together, so two of them would read as one period.
QString NumberTaken(int verificationId, int number);

} // namespace PeriodicVerification
