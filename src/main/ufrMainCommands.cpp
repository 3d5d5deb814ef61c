#include "ufrMain.h"

void TfrMain::CreatePopupMenu()
{
}

void TfrMain::PreparePopupMenu(TTreeNode*)
{
}

void TfrMain::trvMainDblClick(TTreeNode*)
{
}

void TfrMain::miDodajRaportOkrClick()
{
}

void TfrMain::miUsunRaportOkrClick()
{
}

void TfrMain::miDodajRaportLkClick()
{
}

void TfrMain::miUsunRaportLkClick()
{
}

void TfrMain::miUsunListeClick()
{
}

void TfrMain::miDelRpoClick()
{
}

void TfrMain::miAddRpoClick()
{
}

void TfrMain::miAddKwsClick()
{
}

void TfrMain::miDelKwsClick()
{
}

void TfrMain::miAddRprClick()
{
}

void TfrMain::miDelRprClick()
{
}

void TfrMain::miAddAnkClick()
{
}

void TfrMain::miDelAnkClick()
{
}

void TfrMain::miAddOdo12Click()
{
}

void TfrMain::miDelOdo12Click()
{
}

void TfrMain::miAddAkKierClick()
{
}

void TfrMain::miDelAkKierClick()
{
}

void TfrMain::miAddAkPracClick()
{
}

void TfrMain::miDelAkPracClick()
{
}

void TfrMain::miAnkietyClick()
{
}
