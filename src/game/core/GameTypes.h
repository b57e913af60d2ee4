#pragma once

namespace pomble {

/// The places of the lobby's world. MAX stands for none.
enum class FieldType { PvP, Altar, Area1, Area2, Area3, Area4, Area5, Pomble, MAX };

/// How many fighters meet.
enum class GameMode { Two = 2, Three, Four };

/// What the scene after a result does next.
enum class RestartType { None, Restart, Next };

enum class GraphicQuality { Low, Normal, Best };

enum class StatusCategory { None, Atk, Hp, Spd, Res, Set, Weapon };

enum class StoreCategory { None, Package, Ticket, Material, Coin, Gem };

}  // namespace pomble
