#include "support/ResetTest.h"
