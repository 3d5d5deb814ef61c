#include "RegistersPages.h"

void RegisterRegistersPages() {}
