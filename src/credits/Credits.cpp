/*
 * Hands slide building to the free function, drawing onto this page's screen.
 */
#include "credits/Credits.h"

#include "credits/CreditSlides.h"

void Credits::BuildCreditSlides() { ::BuildCreditSlides(screen_); }
