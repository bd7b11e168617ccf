// Registers the data-asset types and components of the core subsystem.
#pragma once

void RegisterCoreSubsystem();
