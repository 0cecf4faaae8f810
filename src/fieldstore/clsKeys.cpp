/*
 * Answers a 1-based lookup into the list, giving an empty text outside 1..Count.
 */
#include "clsKeys.h"

QString clsKeys::getItem(int number) const
{
    if (number < 1 || number > items_.size())
        return QString();
    return items_[number - 1];
}
