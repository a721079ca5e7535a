#pragma once

#include "platform/exceptions.h"

// A system file that reads as numbers but holds a system the program cannot take on:
// too many planets, an active body that does not exist, a planet that cannot orbit.
class SystemFileError : public Exception
{
public:
    using Exception::Exception;
};
